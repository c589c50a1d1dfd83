# Solves every shipped level and a big board; prints positions stored,
# positions per second and bytes per stored position.
add_executable(bench_solver solver_levels.cpp)
target_compile_definitions(bench_solver PRIVATE ZUNT_LEVELS_DIR="${PROJECT_SOURCE_DIR}/levels")
target_link_libraries(bench_solver PRIVATE zunt_levelkit zunt_warnings benchmark::benchmark)
