#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zunt need.
# Idempotent: when every package is present it only checks and returns.
set -euo pipefail

packages=(
  cmake g++ clang llvm libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev
  fontconfig fonts-dejavu-core
  xvfb xdotool x11-utils x11-apps
  desktop-file-utils appstream dpkg-dev
  python3
  # The Windows build: cross compilers, GoogleTest's sources, and Wine (with
  # its own fonts) to run the tests.
  mingw-w64 googletest wine wine64 fonts-wine
  # The release packages: the Debian package's checker and the Windows
  # installer's compiler.
  lintian nsis
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
