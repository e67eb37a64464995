#!/usr/bin/env bash
# The player's own table: a game played in the window and quit is kept with its
# recording in the player's data folder, and kestrav --scores lists it (rank, score,
# level, how it ended, date, cheats, the recording), which replays on the headless
# machine to the very state the window's game ended with. A game ended before play is
# not listed and leaves no recording.
set -euo pipefail
# shellcheck source=lib/replay.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/replay.sh"

scores() { XDG_DATA_HOME="$work" XDG_CONFIG_HOME="$work/config" "$KESTRAV_BIN" --scores; }

window_start --state "$files/window.json"
[ "$(scores)" = "No games yet: every game played in the window is listed here once it ends." ] ||
  { echo "a table before any game: $(scores)"; exit 1; }
play_start || { echo "the play screen did not come"; exit 1; }
for key in Right space Right space space Left space; do
  xdotool key "$key"
  sleep 0.15
done
game_quit
listing="$(scores)"
echo "$listing"
score="$(python3 -c 'import json,sys; print(round(json.load(open(sys.argv[1]))["score"]))' "$files/window.json")"
line="$(sed -n 2p <<<"$listing")"
read -r rank shown level ended date time cheats recording <<<"$line"
[ "$rank $shown $level $ended $cheats" = "1 $score 1 quit no" ] || { echo "the game's line: $line"; exit 1; }
[[ "$date $time" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}$ ]] || { echo "the date: $date $time"; exit 1; }
[ "$(dirname "$recording")" = "$work/kestravondel/games" ] || { echo "the recording is at $recording"; exit 1; }
headless_replay "$recording" "$files/headless.json"
same_state "$files/window.json" "$files/headless.json" "the kept recording's replay"

# kestrav --submit sends the last game to a board, which lists it with the score its
# replay gives (when the board is built).
if [ -n "${KESTRAV_SCORES_BIN:-}" ]; then
  XDG_DATA_HOME="$files/board" "$KESTRAV_SCORES_BIN" --listen 127.0.0.1:0 >"$files/board.out" 2>&1 &
  board=$!
  trap 'kill "$board" 2>/dev/null; game_cleanup' EXIT
  board_port() { sed -n 's|.*listening on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$files/board.out"; }
  board_up() { [ -n "$(board_port)" ]; }
  wait_until 60 board_up || { echo "the board did not start"; cat "$files/board.out"; exit 1; }
  sent="$(XDG_DATA_HOME="$work" "$KESTRAV_BIN" --submit "http://127.0.0.1:$(board_port)" --name '<b>x</b>')" ||
    { echo "kestrav --submit failed: $sent"; exit 1; }
  [ "$sent" = "the board listed the game as entry 1: score $score" ] || { echo "kestrav --submit said: $sent"; exit 1; }
  curl -sf "http://127.0.0.1:$(board_port)/api/scores" | python3 -c '
import json, sys
e = json.load(sys.stdin)["entries"]
assert [(x["name"], x["score"], x["outcome"]) for x in e] == [("<b>x</b>", int(sys.argv[1]), "quit")], e
' "$score" || { echo "the board lists otherwise"; exit 1; }
  echo "kestrav --submit: $sent"
fi

# A game ended at the instructions' question (its window closed) is no game of the table.
game_launch SDL_AUDIODRIVER=dummy
game_close
[ "$(scores)" = "$listing" ] || { echo "a game never played was listed: $(scores)"; exit 1; }
[ "$(find "$work/kestravondel/games" -name 'game-*.rec' | wc -l)" -eq 1 ] ||
  { echo "recordings kept:"; ls "$work/kestravondel/games"; exit 1; }
echo "kestrav --scores lists the game played, its recording replays to its state"
