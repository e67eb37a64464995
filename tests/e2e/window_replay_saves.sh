#!/usr/bin/env bash
# Replays never touch the player's saves. A scripted game that saves under "Ann" is
# recorded by kestrav-headless, and kestrav --replay shows it in the window while the
# player's own Ann.sav sits in the save folder: the replay ends with status 0, the
# player's file is byte for byte as it was and the folder holds nothing new, and the
# replay's own folder is gone. A FIFO given to --replay is refused at once.
set -euo pipefail
# shellcheck source=lib/replay.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/replay.sh"

mkdir -p "$files/tmp" "$files/headless-data"
printf '0.1 n\n1.7 right\n1.9 space\n2.2 s\n2.3 "Ann"\n2.4 enter\n3 left\n3.5 q\n' >"$files/keys.txt"
XDG_DATA_HOME="$files/headless-data" TMPDIR="$files/tmp" "${KESTRAV_HEADLESS_BIN:?}" \
  --keys "$files/keys.txt" --record "$files/saved.rec" --until 10 ||
  { echo "the scripted game could not be recorded"; exit 1; }
[ -z "$(ls -A "$files/headless-data")" ] || { echo "the scripted run wrote the player's folder"; exit 1; }

# The player's own save, in place before the game starts.
before_game() {
  mkdir -p "$work/kestravondel"
  printf '3,2,1,0,0,1,1,0,9,"Ann",0,0,0,0,100,100,300,460,0\r\n' >"$work/kestravondel/Ann.sav"
  before="$(cd "$work/kestravondel" && ls -ld --time-style=full-iso . && ls -lA --time-style=full-iso && sha256sum Ann.sav)"
}
game_start SDL_AUDIODRIVER=dummy TMPDIR="$files/tmp" -- --replay "$files/saved.rec" \
  --replay-speed 16
game_runs_out 60 "kestrav --replay of a game that saves"
after="$(cd "$work/kestravondel" && ls -ld --time-style=full-iso . && ls -lA --time-style=full-iso && sha256sum Ann.sav)"
[ "$before" = "$after" ] ||
  { echo "the replay changed the player's save folder:"; diff <(echo "$before") <(echo "$after"); exit 1; }
[ -z "$(ls -A "$files/tmp")" ] || { echo "the replay left its folder:"; ls -la "$files/tmp"; exit 1; }
echo "kestrav --replay of a game that saves under Ann: status 0, the player's Ann.sav unchanged"

mkfifo "$files/fifo.rec"
start=$SECONDS
status=0
timeout 10 "$KESTRAV_BIN" --replay "$files/fifo.rec" 2>"$files/fifo.err" || status=$?
[ "$status" -eq 2 ] && grep -q "it is a FIFO, not a regular file" "$files/fifo.err" ||
  { echo "--replay FIFO: status $status"; cat "$files/fifo.err"; exit 1; }
echo "--replay FIFO: status 2 in $((SECONDS - start)) s, \"$(cat "$files/fifo.err")\""
