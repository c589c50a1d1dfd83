# Runs the resource reader's fuzzer for SECONDS on a fresh copy of the seeds
# and the program's compiled resource file; fails on any crash.
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
file(GLOB seeds ${SEEDS}/*)
file(COPY ${seeds} DESTINATION ${CORPUS})
if(EXISTS ${PROGRAM_RES})
  file(COPY ${PROGRAM_RES} DESTINATION ${CORPUS})
endif()
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -rss_limit_mb=1024 ${CORPUS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "resfile_fuzz failed with ${result}")
endif()
