# The resource reader under libFuzzer, seeded with the program's own
# resource file and a few small ones.
add_executable(resfile_fuzz ${CMAKE_CURRENT_LIST_DIR}/resfile_fuzz.cpp)
target_compile_options(resfile_fuzz PRIVATE -fsanitize=fuzzer)
target_link_options(resfile_fuzz PRIVATE -fsanitize=fuzzer)
target_link_libraries(resfile_fuzz PRIVATE zunt_resfile zunt_warnings)
# Coverage inside the reader library itself guides the fuzzer.
target_compile_options(zunt_resfile PRIVATE -fsanitize=fuzzer-no-link)
# The program's own compiled resources seed the run.
add_dependencies(resfile_fuzz zunt_res)

# The run works on a copy, so that new inputs never land in the source tree.
set(ZUNT_RESFILE_CORPUS ${CMAKE_CURRENT_BINARY_DIR}/corpus-resfile)
add_test(NAME resfile_fuzz
         COMMAND ${CMAKE_COMMAND}
                 -DFUZZER=$<TARGET_FILE:resfile_fuzz>
                 -DSEEDS=${CMAKE_CURRENT_LIST_DIR}/corpus/resfile
                 -DEXTRA_SEED=${PROJECT_BINARY_DIR}/res/zunt.res
                 -DCORPUS=${ZUNT_RESFILE_CORPUS}
                 -DSECONDS=${ZUNT_FUZZ_SECONDS}
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_fuzzer.cmake)
set_tests_properties(resfile_fuzz PROPERTIES LABELS "fuzz")
