# Solves every shipped level and prints positions explored, positions per
# second and the search's peak memory per level.
add_executable(bench_solver solver_levels.cpp)
target_compile_definitions(bench_solver PRIVATE ZUNT_LEVELS_DIR="${PROJECT_SOURCE_DIR}/levels")
target_link_libraries(bench_solver PRIVATE zunt_levelkit zunt_warnings benchmark::benchmark)
