# The game view: one paint of a busy board and one settle tick.
add_executable(bench_view ${CMAKE_CURRENT_LIST_DIR}/view_bench.cpp)
target_link_libraries(bench_view PRIVATE zunt_view zunt_res zunt_test_support benchmark::benchmark zunt_warnings)
