# The level reader and the progress reader under libFuzzer.
foreach(reader level progress)
  add_executable(game_${reader}_fuzz ${CMAKE_CURRENT_LIST_DIR}/game_${reader}_fuzz.cpp)
  target_compile_options(game_${reader}_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_options(game_${reader}_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_libraries(game_${reader}_fuzz PRIVATE zunt_game zunt_res zunt_warnings)
  add_test(NAME game_${reader}_fuzz
           COMMAND ${CMAKE_COMMAND}
                   -DFUZZER=$<TARGET_FILE:game_${reader}_fuzz>
                   -DSEEDS=${CMAKE_CURRENT_LIST_DIR}/corpus/${reader}
                   -DCORPUS=${CMAKE_CURRENT_BINARY_DIR}/corpus-game-${reader}
                   -DSECONDS=${ZUNT_FUZZ_SECONDS}
                   -P ${CMAKE_CURRENT_LIST_DIR}/run_fuzzer.cmake)
  set_tests_properties(game_${reader}_fuzz PROPERTIES LABELS "fuzz")
endforeach()
# Coverage inside the readers and rules themselves guides the fuzzers.
target_compile_options(zunt_rules PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(zunt_game PRIVATE -fsanitize=fuzzer-no-link)
