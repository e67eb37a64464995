#!/usr/bin/env bash
# A game recorded headless on Linux saves under each name of lib/save_names.sh and
# loads the other name of its row; Linux finds none of ANN, b and _con. kestrav.exe
# under wine replays it, from a recording and into a state dump whose paths hold
# accented letters, and ends with status 0 in the very state the Linux game ended in:
# each load found what it found on Linux, though Windows would find ann.sav for ANN.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/save_names.sh
source "$here/lib/save_names.sh"

# Tenths of a second as a key script's time.
at() { printf '%d.%d' $(($1 / 10)) $(($1 % 10)); }
t=17
{
  echo "0.1 n"
  for row in "${save_names[@]}"; do
    read -r saved loaded _ <<<"$row"
    echo "$(at $t) s"
    echo "$(at $((t + 1))) \"$saved\""
    echo "$(at $((t + 2))) enter"
    echo "$(at $((t + 4))) right"
    echo "$(at $((t + 5))) right"
    echo "$(at $((t + 7))) l"
    echo "$(at $((t + 8))) \"$loaded\""
    echo "$(at $((t + 9))) enter"
    t=$((t + 12))
  done
  echo "$(at $t) q"
} >"$files/keys.txt"
recording="$files/récord.rec"
mkdir -p "$files/data" "$files/tmp"
XDG_DATA_HOME="$files/data" TMPDIR="$files/tmp" "${KESTRAV_HEADLESS_BIN:?}" \
  --keys "$files/keys.txt" --record "$recording" --state "$files/linux.json" --until 60 ||
  { echo "the scripted game could not be recorded"; exit 1; }
for name in ANN b _con; do
  grep -q "^not-loaded @[0-9]* \"$name.sav\" missing$" "$recording" ||
    { echo "the recording does not say that Linux found no $name.sav:"; cat "$recording"; exit 1; }
done
echo "recorded on Linux: $(grep -c '^loaded ' "$recording") loads found, $(grep -c '^not-loaded ' "$recording") found nothing"

window_start --replay "$(winpath "$recording")" --replay-speed 16 \
  --state "$(winpath "$files/état.json")"
game_runs_out 150 "kestrav.exe --replay of the Linux game"
same_state "$files/linux.json" "$files/état.json" "kestrav.exe --replay under wine"
