#!/usr/bin/env bash
# Builds everything and runs every test: the release build (unit, scenario and
# end-to-end tests), then the unit tests again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKESTRAV_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs" --target kestrav_tests
ctest --test-dir build-asan -L unit -j"$jobs" --output-on-failure
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure
