#!/usr/bin/env bash
# A whole game won by the test pilot on the headless machine and recorded, replayed by
# kestrav.exe under wine in Xvfb sixteen times as fast: its window shows the game, and
# the game ends by itself with status 0 in the very state the headless game ended in,
# frames included. One recording replays alike on Linux and on Windows.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../e2e/lib/replay.sh
source "$here/../e2e/lib/replay.sh"
need_tools flock
# shellcheck source=lib/wine.sh
source "$here/lib/wine.sh"

won_recording

window_start --replay "$(winpath "$files/won.rec")" --replay-speed 16 \
  --state "$(winpath "$files/window.json")"
# The play screen shows: the status row's first letters are white.
lit() { snap && [ "$(pixels_of "$png" 255,255,255 640 16 0 0 | wc -l)" -gt 0 ]; }
wait_until 30 lit || { echo "the window shows nothing of the game"; exit 1; }
echo "the window shows the game"
game_runs_out 150 "kestrav.exe --replay of the won game"
same_state "$files/headless.json" "$files/window.json" "kestrav.exe --replay under wine"
