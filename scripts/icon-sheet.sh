#!/usr/bin/env bash
# Makes the README's picture of the icon, docs/icons.png: the icon at 16, 24 and 32
# pixels on a light panel and on a dark one, and the same enlarged four times, drawn by
# the build's make_icons as the installed icons are.
#   scripts/icon-sheet.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target make_icons >/dev/null
mkdir -p docs
"$build/packaging/make_icons" --sheet docs/icons.png 16 24 32
echo "wrote docs/icons.png"
