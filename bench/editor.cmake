# The editor: from an edit to the shortest solution shown, for every shipped
# level.
add_executable(bench_editor_answer ${CMAKE_CURRENT_LIST_DIR}/editor_answer.cpp)
target_compile_definitions(bench_editor_answer PRIVATE ZUNT_LEVELS_DIR="${PROJECT_SOURCE_DIR}/levels")
target_link_libraries(bench_editor_answer PRIVATE zunt_editor zunt_edit_res zunt_warnings)
