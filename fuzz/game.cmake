# The game's file readers under libFuzzer, each run on a copy of its seeds:
# the level reader alone (fast: kinds and par), a whole board loaded from a
# level file (slow: every tile loads its picture), and the progress reader.
function(zunt_game_fuzz name seeds)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARGN} zunt_warnings)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND}
                   -DFUZZER=$<TARGET_FILE:${name}>
                   -DSEEDS=${CMAKE_CURRENT_LIST_DIR}/corpus/${seeds}
                   -DCORPUS=${CMAKE_CURRENT_BINARY_DIR}/corpus-${name}
                   -DSECONDS=${ZUNT_FUZZ_SECONDS}
                   -P ${CMAKE_CURRENT_LIST_DIR}/run_fuzzer.cmake)
  set_tests_properties(${name} PROPERTIES LABELS "fuzz")
endfunction()

zunt_game_fuzz(game_level_fuzz level zunt_rules)
zunt_game_fuzz(game_board_fuzz level zunt_game zunt_res)
zunt_game_fuzz(game_progress_fuzz progress zunt_rules)
# Coverage inside the readers and rules themselves guides the fuzzers.
target_compile_options(zunt_rules PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(zunt_game PRIVATE -fsanitize=fuzzer-no-link)
