#!/usr/bin/env bash
# SIGINT and SIGTERM end a run on the real clock the way --until does: status 0, its
# outputs written. The pacing log is written as the run goes, so it is there to read
# while the run still plays.
set -euo pipefail
bin="${KESTRAV_HEADLESS_BIN:?}"
work="$(mktemp -d)"
run=""
trap 'if [ -n "$run" ]; then kill "$run" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
cd "$work"
printf '0.3 n\n' >keys.txt

# Waits (up to 60 s) until FILE holds at least LINES lines.
wait_for_lines() {
  local file="$1" lines="$2" start="$EPOCHREALTIME"
  while awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { exit !(b - a < 60) }'; do
    if [ -f "$file" ] && [ "$(wc -l <"$file")" -ge "$lines" ]; then return 0; fi
    kill -0 "$run" 2>/dev/null || { echo "the run ended by itself"; cat err.txt; exit 1; }
    sleep 0.1
  done
  echo "$file never reached $lines lines"
  exit 1
}

for signal in INT TERM; do
  rm -f st.json tones.log pace.log err.txt
  KESTRAV_PACING_LOG=pace.log "$bin" --real-time --keys keys.txt --until 600 \
    --state st.json --sound-log tones.log --save-dir "$work" 2>err.txt &
  run=$!
  # Well into play: the pacing log holds the waits of the first frames.
  wait_for_lines pace.log 500
  kill -s "$signal" "$run"
  status=0
  wait "$run" || status=$?
  run=""
  [ "$status" -eq 0 ] || { echo "SIG$signal: status $status"; cat err.txt; exit 1; }
  grep -q "^kestrav-headless: SIG$signal ended the run at " err.txt ||
    { echo "SIG$signal: no note of it"; cat err.txt; exit 1; }
  frames="$(python3 -c 'import json; print(json.load(open("st.json"))["frames"])')"
  [ "$frames" -gt 0 ] || { echo "SIG$signal: the state dump shows no frames"; exit 1; }
  [ -s tones.log ] || { echo "SIG$signal: no sound log"; exit 1; }
  echo "SIG$signal ended the run after $frames frames with its outputs written"
done
