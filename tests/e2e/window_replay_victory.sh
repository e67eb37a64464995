#!/usr/bin/env bash
# A whole game won by the test pilot on the headless machine and recorded, from the
# instructions question through thirty levels, six bonus levels and the boss to the
# victory's last key, replayed in the real window sixteen times as fast
# (kestrav --replay): the window's game ends by itself with status 0, in the very state
# the headless game ended with, frames included.
set -euo pipefail
# shellcheck source=lib/replay.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/replay.sh"

"${KESTRAV_HEADLESS_BIN:?}" --autopilot --clock 07:45:12.34 --record "$files/won.rec" \
  --state "$files/headless.json"
won="$(python3 -c 'import json,sys; d = json.load(open(sys.argv[1])); print(d["boss_active"], d["boss_energy"])' \
  "$files/headless.json")"
[ "$won" = "1 0" ] || { echo "the pilot did not win the recorded game (boss: $won)"; exit 1; }
headless_replay "$files/won.rec" "$files/replayed.json"
same_state "$files/headless.json" "$files/replayed.json" "kestrav-headless --replay"

window_start --replay "$files/won.rec" --replay-speed 16 --state "$files/window.json"
game_runs_out 150 "kestrav --replay of the won game"
same_state "$files/headless.json" "$files/window.json" "kestrav --replay in the window"
