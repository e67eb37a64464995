#!/usr/bin/env bash
# Runs each fuzz target long: RUNS inputs (default 10 million) on top of its corpus,
# under AddressSanitizer and UBSan, and prints the figures of each run. Any crash,
# hang or sanitizer report fails the script and leaves the input in build-fuzz/.
#   scripts/fuzz.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10000000}"
scripts/install-deps.sh test
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRAV_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target kestrav_fuzzers
status=0
for entry in save_record:4200 line_field:600 key_script:4096 save_file:4200 settings:2048 save_name:300; do
  name="${entry%%:*}"
  max_len="${entry##*:}"
  corpus="build-fuzz/tests/fuzz/corpus/$name"
  log="build-fuzz/tests/fuzz/$name.log"
  mkdir -p "$corpus"
  start=$SECONDS
  result=0
  (cd build-fuzz/tests/fuzz && "./${name}_fuzz" -runs="$runs" -max_len="$max_len" -timeout=5 \
    -print_final_stats=1 "corpus/$name" "../../../tests/fuzz/corpus/$name") >"$log" 2>&1 || result=$?
  done_line="$(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1 || true)"
  cov="$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 || true)"
  rss="$(grep -E '^stat::peak_rss_mb' "$log" | awk '{ print $2 }' || true)"
  slowest="$(grep -E '^stat::slowest_unit_time_sec' "$log" | awk '{ print $2 }' || true)"
  units="$(find "$corpus" -type f | wc -l)"
  printf '%s: %s (%d s wall, %s, %s corpus inputs, slowest input %s s, peak %s MB)\n' \
    "$name" "${done_line:-no final figures}" "$((SECONDS - start))" "${cov:-cov: ?}" \
    "$units" "${slowest:-?}" "${rss:-?}"
  if [ "$result" -ne 0 ]; then
    echo "$name: FAILED with status $result; see $log"
    grep -E 'ERROR|SUMMARY|artifact' "$log" || true
    status=1
  fi
done
exit "$status"
