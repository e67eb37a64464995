#!/usr/bin/env bash
# Makes docs/screenshot.png with kestrav-headless: a moment of play a few seconds in,
# the ship moved off its corner and two shots in flight. Usage: scripts/screenshot.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target kestrav-headless >/dev/null

keys="$(mktemp)"
trap 'rm -f "$keys"' EXIT
{
  echo "# no instructions; fly right, then fire twice"
  echo "0.1 n"
  for i in $(seq 0 19); do printf '%d.%02d right\n' $((2 + i / 10)) $((i % 10 * 10)); done
  echo "4.5 space"
  echo "4.9 space"
} >"$keys"

mkdir -p docs
"$build/kestrav-headless" --clock 20:15:00.00 --keys "$keys" --until 6 \
  --snap 5.2:docs/screenshot.png
echo "wrote docs/screenshot.png"
