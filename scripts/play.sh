#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from the
# repository root, where the levels folder is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target zunt
exec build/zunt
