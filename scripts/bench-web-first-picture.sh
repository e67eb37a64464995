#!/usr/bin/env bash
# How soon a phone on a slow connection sees the game: the browser build served by a
# plain static server (python3 -m http.server: no compression), opened on a fresh
# 412x915 touch screen in Debian's chromium under Fast 3G and a 4x slower CPU. Prints,
# for each visit, the milliseconds from the start of the navigation to the first
# picture (the question as the page shows it before the game's code has arrived) and
# to the game's own first picture on the canvas.
#   scripts/bench-web-first-picture.sh [VISITS] [WEB_DIR]
# Target: the question within 2.5 s.
set -euo pipefail
cd "$(dirname "$0")/.."
visits="${1:-3}"
web="${2:-build-web}"
[ -f "$web/kestrav.html" ] || { echo "bench-web-first-picture: no $web/kestrav.html (scripts/build-web.sh)" >&2; exit 1; }
[ -d tests/web/node_modules/puppeteer-core ] || { echo "bench-web-first-picture: npm ci in tests/web first" >&2; exit 1; }
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server "$port" --bind 127.0.0.1 -d "$web" >/dev/null 2>&1 &
server=$!
trap 'kill "$server"' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/kestrav.html')" 2>/dev/null && break
  sleep 0.1
done
node tests/web/bench/first_picture.mjs "http://127.0.0.1:$port/kestrav.html" "$visits"
