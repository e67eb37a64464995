#!/usr/bin/env bash
# kestrav.exe under wine where a folder it writes into is a file, as Linux says it:
# --state and --record paths through a file are refused at once with "Not a directory"
# (status 2), and with the game's own folder under %APPDATA% a file, the game plays on
# and says at its end that its settings cannot be written there: "Not a directory".
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../e2e/lib/replay.sh
source "$here/../e2e/lib/replay.sh"
need_tools flock
# shellcheck source=lib/wine.sh
source "$here/lib/wine.sh"

echo "a file, not a folder" >"$files/file"
for option in --state --record; do
  status=0
  said="$(exe "$option" "$(winpath "$files/file/out")" 2>&1)" || status=$?
  [ "$status" = 2 ] && [[ "$said" == *"cannot write there: Not a directory"* ]] ||
    { echo "$option through a file: status $status: $said"; exit 1; }
  echo "$option through a file: status 2, $said"
done

echo "a file, not a folder" >"$appdata"
window_start
play_start || { echo "the play screen did not come"; exit 1; }
game_quit
grep -q "cannot write the settings to .*: Not a directory" "$work/out.txt" ||
  { echo "the game's folder a file:"; cat "$work/out.txt"; exit 1; }
echo "the game's folder a file: $(tr -d '\r' <"$work/out.txt")"
