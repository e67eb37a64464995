#!/usr/bin/env bash
# Builds everything and runs every test: the release build (unit, scenario and
# end-to-end tests, the browser build's page in chromium, the Windows build under
# wine), then the unit tests again under AddressSanitizer and UBSan, and a short pass
# of each fuzz target (a clang build of its own; scripts/fuzz.sh runs them long).
# A failing stage does not stop the rest: the stages that need what it makes are
# skipped, and a summary at the end names each stage's result. The status is 0 only
# when no stage failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
# shellcheck source=lib/stages.sh
source scripts/lib/stages.sh
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"  # builds and tests at once

stage packages scripts/install-deps.sh test

asan() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKESTRAV_SANITIZE=ON >/dev/null
  cmake --build build-asan -j"$jobs" --target kestrav_tests
}
stage "sanitizer build" asan
if passed "sanitizer build"; then
  stage "sanitizer unit tests" ctest --test-dir build-asan -L unit -j"$jobs" --output-on-failure
else
  skip "sanitizer unit tests" "the sanitizer build failed"
fi

# The browser build, which the release build's tests then play in chromium, and the
# Windows build, which they play under wine; without one, its tests are left out.
stage "browser build" scripts/build-web.sh build-web
stage "Windows build" scripts/build-windows.sh build-windows
web_dir="" windows_dir=""
passed "browser build" && web_dir="$PWD/build-web"
passed "Windows build" && windows_dir="$PWD/build-windows"
release() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTRAV_WEB_DIR="$web_dir" \
    -DKESTRAV_WINDOWS_DIR="$windows_dir" >/dev/null
  cmake --build build -j"$jobs"
}
stage "release build" release

if ! passed "release build"; then
  skip "package in a clean root" "the release build failed"
  skip "browser tests" "the release build failed"
  skip "tests" "the release build failed"
else
  # The Debian package installed, run and purged in a clean Debian 12 root (about a
  # minute; debootstrap and chroot need root).
  if [ "$(id -u)" -eq 0 ]; then
    stage "package in a clean root" scripts/test-package.sh build
  else
    skip "package in a clean root" "needs root"
  fi
  # The browser's test alone and in full: it prints the page's frame pacing.
  if [ -n "$web_dir" ]; then
    stage "browser tests" ctest --test-dir build -L web --output-on-failure -V
  else
    skip "browser tests" "the browser build failed"
  fi
  stage "tests" ctest --test-dir build -LE web -j"$jobs" --output-on-failure
  [ -n "$windows_dir" ] || skip "Windows tests" "the Windows build failed"
fi

fuzz() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRAV_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j"$jobs" --target kestrav_fuzzers
}
stage "fuzz build" fuzz
if passed "fuzz build"; then
  stage "fuzz targets" ctest --test-dir build-fuzz -L fuzz --output-on-failure
else
  skip "fuzz targets" "the fuzz build failed"
fi

stages_summary
