#!/usr/bin/env bash
# Pause stops the game's clock: a game recorded in the window (kestrav --record) with a
# right arrow just before Pause and another just after the game goes on, four seconds
# later, notes the two keys less than two seconds of game time and fewer than 120 key
# reads (one a frame) apart; no frame ran while the game stood still.
set -euo pipefail
# shellcheck source=lib/replay.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/replay.sh"

window_start --record "$files/paused.rec"
play_start || { echo "the play screen did not come"; exit 1; }
xdotool key Right
sleep 0.2
xdotool key Pause
sleep 4
xdotool key Pause
sleep 0.2
xdotool key Right
sleep 0.5
game_quit

# The recorded keys: "TIME @READ KEY".
read -r t1 r1 t2 r2 < <(awk '$3 == "right" { sub("@", "", $2); printf "%s %s ", $1, $2 }
  END { print "" }' "$files/paused.rec")
[ -n "${r2:-}" ] || { echo "the recording does not hold both right arrows"; cat "$files/paused.rec"; exit 1; }
awk -v t1="$t1" -v t2="$t2" -v r1="$r1" -v r2="$r2" \
  'BEGIN { exit !(t2 - t1 < 2 && r2 - r1 < 120) }' ||
  { echo "the game went on while paused: the keys are $(awk -v a="$t1" -v b="$t2" 'BEGIN { print b - a }') s and $((r2 - r1)) reads apart"; exit 1; }
echo "four seconds of pause: the keys are $(awk -v a="$t1" -v b="$t2" 'BEGIN { print b - a }') s of game time and $((r2 - r1)) key reads apart"
headless_replay "$files/paused.rec" "$files/replayed.json"
