#!/usr/bin/env bash
# A whole game won by the test pilot on the headless machine and recorded, from the
# instructions question through thirty levels, six bonus levels and the boss to the
# victory's last key, replayed in the real window sixteen times as fast
# (kestrav --replay): the window's game ends by itself with status 0, in the very state
# the headless game ended with, frames included.
set -euo pipefail
# shellcheck source=lib/replay.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/replay.sh"

won_recording
same_state "$files/headless.json" "$files/replayed.json" "kestrav-headless --replay"

window_start --replay "$files/won.rec" --replay-speed 16 --state "$files/window.json"
game_runs_out 150 "kestrav --replay of the won game"
same_state "$files/headless.json" "$files/window.json" "kestrav --replay in the window"
