#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zunt need.
# Idempotent: when every package is present it only checks and returns.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang llvm libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev
  fontconfig fonts-dejavu-core
  xvfb xdotool x11-utils x11-apps
  desktop-file-utils appstream dpkg-dev
  python3
  # The Windows build: cross compilers, GoogleTest's sources, and Wine (with
  # its own fonts) to run the tests.
  mingw-w64 googletest wine wine64 fonts-wine
  # The browser build: Emscripten (its optimiser needs Debian's acorn), and
  # Chromium for the page's tests.
  emscripten node-acorn chromium
  # The release packages: the Debian package's checker and the Windows
  # installer's compiler.
  lintian nsis
)

# npm comes with some builds of Node and is a package of its own in Debian's.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The page's tests drive Chromium with puppeteer-core, at the version
# tests/web/package-lock.json names; it uses the machine's Chromium and
# downloads no browser.
web_tests="$(dirname "$0")/../tests/web"
if [ ! -d "$web_tests/node_modules/puppeteer-core" ]; then
  (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
