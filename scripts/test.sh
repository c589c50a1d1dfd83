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

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs" -L sanitize

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -L fuzz
