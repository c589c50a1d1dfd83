# The level reader and the progress reader under libFuzzer. Each test runs on
# a fresh copy of its seeds, so new inputs never land in the source tree.
foreach(reader level progress)
  add_executable(game_${reader}_fuzz ${CMAKE_CURRENT_LIST_DIR}/game_${reader}_fuzz.cpp)
  target_compile_options(game_${reader}_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_options(game_${reader}_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_libraries(game_${reader}_fuzz PRIVATE zunt_game zunt_warnings)

  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus-game-${reader})
  add_test(NAME game_${reader}_fuzz_seeds
           COMMAND ${CMAKE_COMMAND} -E copy_directory
                   ${CMAKE_CURRENT_LIST_DIR}/corpus/${reader} ${corpus})
  add_test(NAME game_${reader}_fuzz
           COMMAND game_${reader}_fuzz -max_total_time=${ZUNT_FUZZ_SECONDS} -rss_limit_mb=1024
                   ${corpus})
  set_tests_properties(game_${reader}_fuzz_seeds PROPERTIES
                       LABELS "fuzz" FIXTURES_SETUP game_${reader}_corpus)
  set_tests_properties(game_${reader}_fuzz PROPERTIES
                       LABELS "fuzz" FIXTURES_REQUIRED game_${reader}_corpus)
endforeach()
