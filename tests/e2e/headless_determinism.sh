#!/usr/bin/env bash
# The same key script and time of day give the same game: two runs write byte-identical
# state dumps, sound logs and pictures. Another time of day seeds other random numbers.
set -euo pipefail
bin="${KESTRAV_HEADLESS_BIN:?}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > keys.txt <<'KEYS'
# answer the instructions question, then move, fire and change the weapon
0.2 n
0.5 space
0.8 left
1.0 right
1.1 right
1.3 space
1.6 up
2.0 1
2.4 space
3.1 down
3.5 space
KEYS

run() {  # run NAME CLOCK
  mkdir -p "$1"
  "$bin" --clock "$2" --keys keys.txt --until 8 --snap "4:$1/mid.png" \
    --state "$1/state.json" --sound-log "$1/tones.log" --save-dir "$1"
}

run first 07:45:12.34
run second 07:45:12.34
run other 19:02:40.00

for f in state.json tones.log mid.png; do
  [ -s "first/$f" ] || { echo "first run wrote no $f"; exit 1; }
  cmp "first/$f" "second/$f" || { echo "$f differs between two identical runs"; exit 1; }
done
if cmp -s first/state.json other/state.json; then
  echo "another --clock gave the same state: the time of day does not seed the game"
  exit 1
fi
echo "two runs identical; another time of day differs"
