#!/usr/bin/env bash
# Makes docs/screenshot.png with kestrav-headless: a moment of play a few seconds in, the
# ship moved off its corner, two shots in flight, the first heart falling and the enemy's
# shot on its way down. Usage: scripts/screenshot.sh [BUILD_DIR]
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
  for i in $(seq 0 9); do echo "2.${i}0 right"; done
  echo "3.0 space"
  echo "3.3 space"
} >"$keys"

mkdir -p docs
"$build/kestrav-headless" --clock 20:15:00.00 --keys "$keys" --until 4 \
  --snap 3.5:docs/screenshot.png
echo "wrote docs/screenshot.png"
