#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build's
# whole suite, every in-process test again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

# The sanitizer and fuzz builds make only what they run: every in-process
# test program, not the benchmarks and not the smoke test of the real program.
sanitize_targets=(resfile_test program_resources_test zunt_game_files_test zunt_game_board_test
                  levelkit_test gdi_test platform_wnd_tests view_tests shell_tests crosscheck_test
                  editor_tests zunt_startup_test hidpi_test)
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs" --target "${sanitize_targets[@]}"
ctest --preset sanitize -j "$jobs" -L 'sanitize|platform|view|shell|crosscheck|editor'

fuzz_targets=(resfile_fuzz game_level_fuzz game_board_fuzz game_progress_fuzz)
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs" --target "${fuzz_targets[@]}"
ctest --preset fuzz -j "$jobs" -L fuzz
