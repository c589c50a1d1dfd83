#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build's
# whole suite, the rule and reader tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

# The sanitizer and fuzz builds make only what they run.
sanitize_targets=(resfile_test program_resources_test zunt_game_files_test zunt_game_board_test
                  levelkit_test)
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs" --target "${sanitize_targets[@]}"
ctest --preset sanitize -j "$jobs" -L sanitize

fuzz_targets=(resfile_fuzz game_level_fuzz game_progress_fuzz)
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs" --target "${fuzz_targets[@]}"
ctest --preset fuzz -j "$jobs" -L fuzz
