#!/usr/bin/env bash
# A game recorded in the real window from the instructions question to the death
# screen: the title's pulse ended by the cheat key, the cheat screen left, a move, a
# shot and the cheat key's hit on the enemy, then "k" to die; a key during the death
# screen's darkening ends the game. The recording replays to the window's end state,
# frames included, on the virtual clock and in the window. Damaged recordings are
# refused before the window opens, each with the line and what is wrong.
set -euo pipefail
# shellcheck source=lib/replay.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/replay.sh"
# shellcheck source=lib/screens.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/screens.sh"
# shellcheck source=lib/moments.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/moments.sh"

window_start --record "$files/death.rec" --state "$files/window.json"
# "y" once the question is asked (it drops keys typed before), then the title's red
# letters show.
reference question 0.05
shows question 60 || { echo "the question did not come"; exit 1; }
xdotool type y
title_shown
# Both wait in the type-ahead buffer: the cheat key ends the pulse, space the cheat screen.
xdotool type x
xdotool key space
play_start "" || { echo "the play screen did not come after the cheat screen"; exit 1; }
for key in Right space z Right space; do
  xdotool key "$key"
  sleep 0.2
done
xdotool type k
key_until_gone() { xdotool type a 2>/dev/null; sleep 0.5; game_gone; }
wait_until 90 key_until_gone || true
game_runs_out 10 "the death screen"
python3 - "$files/window.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
print(f"the window's game: {s['frames']} frames, the death screen's {s['death_pulses']} pulses")
assert s["death_pulses"] >= 2 and s["loop_index"] == 64, "the game did not end on the death screen"
PY
grep -q '^[0-9.]* @[0-9]* z$' "$files/death.rec" || { echo "no hit key in the recording"; exit 1; }

headless_replay "$files/death.rec" "$files/headless.json"
same_state "$files/window.json" "$files/headless.json" "kestrav-headless --replay"

game_launch SDL_AUDIODRIVER=dummy -- --replay "$files/death.rec" --state "$files/replayed.json"
game_runs_out 60 "kestrav --replay"
same_state "$files/window.json" "$files/replayed.json" "kestrav --replay in the window"

# Damaged recordings: the complaint names the line and what is wrong; no window opens.
lines="$(wc -l <"$files/death.rec")"
head -n $((lines / 2)) "$files/death.rec" >"$files/cut.rec"
sed '0,/ z$/s/ z$/ zz/' "$files/death.rec" >"$files/bad.rec"
check_refused() {
  local rec="$1" says="$2" status=0
  DISPLAY= "$KESTRAV_BIN" --replay "$files/$rec" 2>"$files/err.txt" || status=$?
  [ "$status" -eq 2 ] && grep -q "^kestrav: $files/$rec: line [0-9]*: $says" "$files/err.txt" &&
    [ "$(wc -l <"$files/err.txt")" -eq 1 ] ||
    { echo "$rec: status $status"; cat "$files/err.txt"; exit 1; }
  echo "$rec: $(cat "$files/err.txt")"
}
check_refused cut.rec "the recording stops before its end line"
check_refused bad.rec 'unknown key "zz"'
