#!/usr/bin/env bash
# Builds everything and runs every test: the release build (unit, scenario and
# end-to-end tests, the browser build's page in chromium, the Windows build under
# wine), then the unit tests again under AddressSanitizer and UBSan, and a short pass
# of each fuzz target (a clang build of its own; scripts/fuzz.sh runs them long).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"  # builds and tests at once
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKESTRAV_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs" --target kestrav_tests
ctest --test-dir build-asan -L unit -j"$jobs" --output-on-failure
# The browser build, which the release build's tests then play in chromium, and the
# Windows build, which they play under wine.
scripts/build-web.sh build-web
scripts/build-windows.sh build-windows
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTRAV_WEB_DIR="$PWD/build-web" \
  -DKESTRAV_WINDOWS_DIR="$PWD/build-windows" >/dev/null
cmake --build build -j"$jobs"
# The Debian package installed, run and purged in a clean Debian 12 root (about a
# minute; debootstrap and chroot need root).
if [ "$(id -u)" -eq 0 ]; then
  scripts/test-package.sh build
else
  echo "test-package: skipped (not root)"
fi
# The browser's test alone and in full: it prints the page's frame pacing.
ctest --test-dir build -L web --output-on-failure -V
ctest --test-dir build -LE web -j"$jobs" --output-on-failure
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRAV_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs" --target kestrav_fuzzers
ctest --test-dir build-fuzz -L fuzz --output-on-failure
