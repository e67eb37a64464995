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

# A game ended at the instructions' question (its window closed) is no game of the table.
game_launch SDL_AUDIODRIVER=dummy
game_close
[ "$(scores)" = "$listing" ] || { echo "a game never played was listed: $(scores)"; exit 1; }
[ "$(find "$work/kestravondel/games" -name '*.rec' | wc -l)" -eq 1 ] ||
  { echo "recordings kept:"; ls "$work/kestravondel/games"; exit 1; }
echo "kestrav --scores lists the game played, its recording replays to its state"
