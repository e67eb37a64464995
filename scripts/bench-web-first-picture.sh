#!/usr/bin/env bash
# How soon a phone on a slow connection sees the game: the browser build served as a
# common static host serves it (the compressed copies scripts/build-web.sh writes, as
# docs/web.md says; "plain" serves every file as it is), over a link as slow as Fast
# 3G, opened on a fresh 412x915 touch screen in Debian's chromium with a 4x slower CPU.
# Prints, for each first visit, the milliseconds from the start of the navigation to
# the first picture (the question, shown before the game's code has arrived) and to the
# game's own first picture on the canvas, the page's layout shift until then and the
# bytes the link carried.
#   scripts/bench-web-first-picture.sh [VISITS] [WEB_DIR] [compressed|plain]
# Targets: the game's own first picture within 2.5 s, served compressed; layout shift
# below 0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
visits="${1:-3}"
web="${2:-build-web}"
how="${3:-compressed}"
[ -f "$web/kestrav.html" ] || { echo "bench-web-first-picture: no $web/kestrav.html (scripts/build-web.sh)" >&2; exit 1; }
[ -d tests/web/node_modules/puppeteer-core ] || { echo "bench-web-first-picture: npm ci in tests/web first" >&2; exit 1; }
node tests/web/bench/first_picture.mjs "$web" "$visits" "$how"
