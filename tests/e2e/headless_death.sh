#!/usr/bin/env bash
# A whole game on the headless machine with nobody playing: the enemy's shots wear the
# ship's energy down until the death screen comes, which pulses on without a key. The
# same game again with a key pressed while the screen first darkens ends after three
# brightenings with status 0.
set -euo pipefail
bin="${KESTRAV_HEADLESS_BIN:?}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

field() {  # field FILE NAME: a number of the state dump
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$1" "$2"
}

echo "0.1 n" > idle.txt
"$bin" --clock 10:00:00.00 --keys idle.txt --until 1200 --state idle.json --sound-log idle.log
[ "$(field idle.json energy)" = "0" ] || { echo "the idle player never died"; exit 1; }
pulses="$(field idle.json death_pulses)"
python3 -c "import sys; sys.exit(0 if float('$pulses') > 3 else 1)" ||
  { echo "the death screen stopped pulsing without a key ($pulses pulses)"; exit 1; }

# The death screen starts right after the last hit's closing signal: the 130 Hz tone
# that follows the last 60 Hz tick.
death="$(awk '$2 == 60 { hit = 1 } hit && $2 == 130 { t = $1; hit = 0 } END { print t }' idle.log)"
[ -n "$death" ] || { echo "no hit in the sound log"; exit 1; }
key_at="$(python3 -c "print(round($death + 0.6, 3))")"
printf '0.1 n\n%s a\n' "$key_at" > keyed.txt
status=0
"$bin" --clock 10:00:00.00 --keys keyed.txt --until "$(python3 -c "print($death + 30)")" \
  --state keyed.json || status=$?
[ "$status" -eq 0 ] || { echo "the death screen ended with status $status"; exit 1; }
[ "$(field keyed.json death_pulses)" = "2" ] && [ "$(field keyed.json loop_index)" = "64" ] ||
  { echo "a key at $key_at did not end the death screen after its third brightening"; exit 1; }
echo "died at about ${death}s; a key in the first darkening ended the game with status 0"
