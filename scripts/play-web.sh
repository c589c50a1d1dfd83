#!/usr/bin/env bash
# Installs what is missing, builds the game's page and serves it on this
# machine; open the address it prints in a browser. Ctrl+C stops the server.
#   scripts/play-web.sh [PORT]        (8000 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Emscripten's JavaScript optimiser finds Debian's Node modules here.
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target web-dist
port=${1:-8000}
echo "Zunt is at http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
