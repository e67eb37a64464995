#!/usr/bin/env bash
# Builds the game for the browser with Debian's emscripten, into build-web/ (or the
# folder given): kestrav.html, kestrav.js and kestrav.wasm, which any static web
# server can serve (python3 -m http.server -d build-web, then open
# http://localhost:8000/kestrav.html). Prints each file's size, raw and compressed.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build-web}"
# emscripten's optimizer finds Debian's acorn module here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" -j"$(nproc)" --target kestrav
total=0
for f in kestrav.html kestrav.js kestrav.wasm; do
  raw=$(stat -c %s "$out/$f")
  packed=$(gzip -9 -c "$out/$f" | wc -c)
  total=$((total + packed))
  printf '%-13s %8d bytes, %8d compressed\n' "$f" "$raw" "$packed"
done
printf '%-13s %8s        %8d compressed\n' "together" "" "$total"
