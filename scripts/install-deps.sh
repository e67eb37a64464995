#!/usr/bin/env bash
# Installs what building, playing and testing need on Debian 12, if anything is missing.
set -euo pipefail
packages=(
  cmake g++ pkg-config python3
  libsdl2-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  console-data console-setup-linux
  xvfb xauth xdotool x11-apps imagemagick openbox x11-xserver-utils x11-utils
  emscripten node-acorn chromium
  clang libclang-rt-14-dev
  desktop-file-utils man-db dpkg-dev file debootstrap
  libx11-dev libxtst-dev libxdamage-dev
)
# The browser test runs on Node.js with npm (the machine's own, or Debian's).
command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# The browser test's driver: puppeteer-core from npm, which downloads no browser (the
# test drives Debian's chromium).
web_tests="$(dirname "$0")/../tests/web"
if [ ! -d "$web_tests/node_modules/puppeteer-core" ]; then
  npm ci --prefix "$web_tests" --no-audit --no-fund
fi
