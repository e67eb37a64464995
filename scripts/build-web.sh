#!/usr/bin/env bash
# Builds the game for the browser with Debian's emscripten, into build-web/ (or the
# folder given): kestrav.html, kestrav.js and kestrav.wasm, the web app's manifest,
# its icons and the question it starts with (both drawn by the game itself, through a
# native build in build-web/native/) and the service worker that keeps them for
# playing offline, and beside each of them that compresses its gzip and brotli copies.
# Any static web server can serve the folder (python3 -m http.server -d build-web, then
# open http://localhost:8000/kestrav.html; docs/web.md says how a server hands out the
# compressed copies). Prints each file's size, raw and compressed. JOBS sets how many compilers run at once (all the cores
# by default).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build-web}"
jobs="${JOBS:-$(nproc)}"
# emscripten's optimizer finds Debian's acorn module here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" -j"$jobs" --target kestrav

# shellcheck source=lib/native-icon-tool.sh
source scripts/lib/native-icon-tool.sh
"$(native_icon_tool "$out/native" "$jobs")" "$out/native/icons" kestrav 192 512
# The question's picture, shown before the game's code has come, is the headless game's.
cmake --build "$out/native" -j"$jobs" --target kestrav-headless
for size in 192 512; do
  cp "$out/native/icons/${size}x${size}/apps/kestrav.png" "$out/kestrav-$size.png"
done
cp platform/web/kestrav.webmanifest "$out/"

# The question the game starts with, drawn by the game itself and put in the page, so a
# slow phone shows it before the game's code has arrived.
question="$out/native/question"
rm -rf "$question" && mkdir -p "$question"
"$out/native/kestrav-headless" --clock 12:00:00.00 --snap "0.1:$question/question.png" --until 0.2 \
  --save-dir "$question"
picture="data:image/png;base64,$(base64 -w0 "$question/question.png")"
sed -i "s|@QUESTION_PICTURE@|$picture|" "$out/kestrav.html"

files=(kestrav.html kestrav.js kestrav.wasm kestrav.webmanifest kestrav-192.png kestrav-512.png)
digest=$(cd "$out" && cat "${files[@]}" | sha256sum | cut -c1-16)
sed "s/@DIGEST@/$digest/" platform/web/kestrav-sw.js >"$out/kestrav-sw.js"

# Beside each file that is not compressed already, its gzip and brotli copies for a
# server that serves them (docs/web.md); the pictures are compressed PNGs.
node scripts/lib/compressed-copies.mjs "$out"/{kestrav.html,kestrav.js,kestrav.wasm,kestrav.webmanifest,kestrav-sw.js}
