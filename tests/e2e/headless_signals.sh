#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP end a run on the real clock the way --until does: status 0,
# its outputs written, within a second even where the game waits on nothing but the
# player, and even in a call that blocks (the open of a FIFO no one reads). The pacing
# log is written as the run goes, so it is there to read while the run still plays.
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

# Sends SIGNAL to the run and waits for its end: its status in $status, or a failure
# when it is still there after 20 s.
stop_run() {
  local deadline=$((SECONDS + 20))
  kill -s "$1" "$run"
  while kill -0 "$run" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "SIG$1: the run is still there after 20 s"; exit 1; }
    sleep 0.05
  done
  status=0
  wait "$run" || status=$?
  run=""
}

for signal in INT TERM HUP; do
  rm -f st.json tones.log pace.log err.txt
  KESTRAV_PACING_LOG=pace.log "$bin" --real-time --keys keys.txt --until 600 \
    --state st.json --sound-log tones.log --save-dir "$work" 2>err.txt &
  run=$!
  # Well into play: the pacing log holds the waits of the first frames.
  wait_for_lines pace.log 500
  stop_run "$signal"
  [ "$status" -eq 0 ] || { echo "SIG$signal: status $status"; cat err.txt; exit 1; }
  grep -q "^kestrav-headless: SIG$signal ended the run at " err.txt ||
    { echo "SIG$signal: no note of it"; cat err.txt; exit 1; }
  frames="$(python3 -c 'import json; print(json.load(open("st.json"))["frames"])')"
  [ "$frames" -gt 0 ] || { echo "SIG$signal: the state dump shows no frames"; exit 1; }
  [ -s tones.log ] || { echo "SIG$signal: no sound log"; exit 1; }
  echo "SIG$signal ended the run after $frames frames with its outputs written"
done

# At the question the game waits for a key for ever, in one long wait after another.
rm -f st.json pace.log err.txt
KESTRAV_PACING_LOG=pace.log "$bin" --real-time --state st.json --save-dir "$work" 2>err.txt &
run=$!
wait_for_lines pace.log 50
stop_run TERM
[ "$status" -eq 0 ] || { echo "SIGTERM at the question: status $status"; cat err.txt; exit 1; }
[ -s st.json ] || { echo "SIGTERM at the question: no state dump"; exit 1; }
echo "SIGTERM ended the run waiting at the question"

# A pacing log named at a FIFO that no one reads holds the run up in its very open,
# until SIGTERM interrupts the open: the run says so and ends, its outputs written.
rm -f st.json err.txt
mkfifo pace.fifo
KESTRAV_PACING_LOG=pace.fifo "$bin" --real-time --until 600 --state st.json --save-dir "$work" \
  2>err.txt &
run=$!
deadline=$((SECONDS + 20))
until [ "$(cat "/proc/$run/wchan" 2>/dev/null)" = wait_for_partner ]; do
  [ "$SECONDS" -lt "$deadline" ] || { echo "the run never waited in the FIFO's open"; exit 1; }
  sleep 0.05
done
stop_run TERM
[ "$status" -eq 0 ] || { echo "SIGTERM in a blocked open: status $status"; cat err.txt; exit 1; }
grep -q "^kestrav-headless: SIGTERM ended the run at " err.txt ||
  { echo "SIGTERM in a blocked open: no note of it"; cat err.txt; exit 1; }
[ -s st.json ] || { echo "SIGTERM in a blocked open: no state dump"; exit 1; }
echo "SIGTERM ended the run blocked in the open of a FIFO"
