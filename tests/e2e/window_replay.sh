#!/usr/bin/env bash
# A short game played in the real window and recorded (kestrav --record): the
# instructions asked for, the title's pulse ended by a key, the ship moved and firing,
# a pause; "q" ends it. kestrav-headless --replay plays the recording on the virtual
# clock to the very state the window's game ended with (kestrav --state), frames
# included, and so does kestrav --replay in the window, four times as fast. A recording whose
# checksum was changed replays to the end and says it went otherwise.
set -euo pipefail
# shellcheck source=lib/replay.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/replay.sh"

window_start --record "$files/game.rec" --state "$files/window.json"
play_start y || { echo "the play screen did not come after the title"; exit 1; }
for key in Right Right space Right space space Left space Right space space Left Left space \
  Right Right Right space space space; do
  xdotool key "$key"
  sleep 0.15
done
# A pause of about a second (F10 pauses and goes on): the replay needs no note of it.
xdotool key F10
sleep 1
xdotool key F10
xdotool key space
sleep 0.3
game_quit
grep -q '^end .* by game frames ' "$files/game.rec" || { echo "no end line"; cat "$files/game.rec"; exit 1; }
python3 - "$files/window.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
print(f"the window's game: {s['frames']} frames, {s['shots_fired']} shots, ship at {s['ship_x']}, "
      f"{s['level_hits']} hits")
assert s["shots_fired"] > 0 and s["ship_x"] != 15, "no shot or no move in the state"
PY

headless_replay "$files/game.rec" "$files/headless.json"
same_state "$files/window.json" "$files/headless.json" "kestrav-headless --replay"

game_launch SDL_AUDIODRIVER=dummy -- --replay "$files/game.rec" --replay-speed 4 \
  --state "$files/replayed.json"
game_runs_out 60 "kestrav --replay"
same_state "$files/window.json" "$files/replayed.json" "kestrav --replay in the window"

checksum="$(awk '/^end / { print $NF }' "$files/game.rec")"
other="$(printf '%s' "$checksum" | tr '0-9a-f' '1-9a-f0')"
sed "s/checksum $checksum/checksum $other/" "$files/game.rec" >"$files/wrong.rec"
status=0
SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work" XDG_CONFIG_HOME="$work/config" \
  timeout 60 "$KESTRAV_BIN" --replay "$files/wrong.rec" --replay-speed 16 2>"$files/wrong.err" || status=$?
[ "$status" -eq 3 ] && grep -q "wrong.rec: line .*: the replay went otherwise than its recording: checksum $checksum, the recording $other" "$files/wrong.err" ||
  { echo "a wrong checksum: status $status"; cat "$files/wrong.err"; exit 1; }
echo "a wrong checksum: $(cat "$files/wrong.err")"
