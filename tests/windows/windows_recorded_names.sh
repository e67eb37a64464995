#!/usr/bin/env bash
# A game played in kestrav.exe under wine and recorded saves under each name of
# lib/save_names.sh and loads the other name of its row: Windows saves each under the
# file the table names (éü£²ñ.sav the same bytes of UTF-8 as on Linux) and every load
# finds its save, the ship back where it was saved. kestrav-headless replays the
# recording on Linux, where none of ANN, b and _con is found, and ends with status 0 in
# the very state the Windows game ended in. The recording and the state dump are given
# paths with accented letters.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/save_names.sh
source "$here/lib/save_names.sh"

press() { xdotool key --delay 100 "$@"; }

recording="$files/récord.rec"
window_start --record "$(winpath "$recording")" --state "$(winpath "$files/état.json")"
play_start || { echo "the play screen did not come"; exit 1; }
ship_at 15
for row in "${save_names[@]}"; do
  read -r saved loaded file <<<"$row"
  press s
  xdotool type --delay 100 "$saved"
  press Return
  save_appears "$appdata/$file"
  press Right Right
  ship_at 35
  press l
  xdotool type --delay 100 "$loaded"
  press Return
  ship_at 15
  echo "saved as $saved in $file, loaded as $loaded: the ship is back"
done
game_quit

[ -f "$recording" ] || { echo "no recording"; cat "$work/out.txt"; exit 1; }
headless_replay "$recording" "$files/linux.json"
same_state "$files/état.json" "$files/linux.json" "kestrav-headless --replay on Linux"
