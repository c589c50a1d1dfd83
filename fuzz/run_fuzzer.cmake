# Runs a fuzzer for SECONDS on a fresh copy of its SEEDS folder, plus the file
# EXTRA_SEED when given, so new inputs never land in the source tree; fails on
# any crash.
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
file(GLOB seeds ${SEEDS}/*)
file(COPY ${seeds} DESTINATION ${CORPUS})
if(EXTRA_SEED AND EXISTS ${EXTRA_SEED})
  file(COPY ${EXTRA_SEED} DESTINATION ${CORPUS})
endif()
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -rss_limit_mb=1024 ${CORPUS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed with ${result}")
endif()
