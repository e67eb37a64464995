#!/usr/bin/env bash
# A game played by the test pilot is the same game every time for one time of day:
# two whole piloted games with one --clock end with status 0 and write byte-identical
# state dumps and sound logs; another time of day gives another game.
set -euo pipefail
bin="${KESTRAV_HEADLESS_BIN:?}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

run() {  # run NAME CLOCK
  mkdir -p "$1"
  if ! "$bin" --autopilot --clock "$2" --until 3000 --state "$1/state.json" \
      --sound-log "$1/tones.log" --save-dir "$1" 2>"$1/err"; then
    echo "the piloted game at $2 failed: $(cat "$1/err")"
    exit 1
  fi
  grep -q '"boss_energy": 0,' "$1/state.json" || { echo "the pilot did not win at $2"; exit 1; }
}

run first 21:21:21.21
run second 21:21:21.21
run other 04:40:04.04

diff -r first second || { echo "two piloted games at one clock differ"; exit 1; }
if cmp -s first/state.json other/state.json; then
  echo "another --clock gave the same piloted game"
  exit 1
fi
echo "two piloted games identical; another time of day differs"
