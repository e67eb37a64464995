#!/usr/bin/env bash
# A soak run: long play in one process, printing its memory over time.
#  1. Piloted play on the virtual clock: kestrav-headless --autopilot plays, and a key
#     script saves the game early on and loads it every 30 s of the game, so one game
#     lasts SOAK_GAME_HOURS (4) hours of game time instead of ending with the victory.
#     Its resident memory is read every tenth of a second of wall time.
#  2. The same play under AddressSanitizer and UBSan (debug build), which must end with
#     no report of theirs (a leak included).
#  3. SOAK_WINDOW_MINUTES (10) minutes of real time in the window under Xvfb: keys
#     typed with xdotool move and fire, the game is saved at the start and loaded every
#     minute (so the ship's energy lasts), and the memory is read every 30 s.
# Prints each run's memory over time and its growth per hour. Exit status 1 when a run
# ended early, a sanitizer spoke or the memory grew by 1 MB an hour or more.
#   scripts/soak.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
hours="${SOAK_GAME_HOURS:-4}"
minutes="${SOAK_WINDOW_MINUTES:-10}"
jobs="$(nproc)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$jobs" --target kestrav kestrav-headless >/dev/null
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKESTRAV_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs" --target kestrav-headless >/dev/null

soak="$(mktemp -d)"
trap 'rm -rf "$soak"' EXIT
failed=0

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }

# Prints the samples "seconds kB" of FILE as a table of about a dozen rows, TIME_NAME
# heading the first column (its figure is seconds times SCALE), and the growth per hour
# of TIME_NAME from the sample a tenth into the run (past the start-up) to the last.
report() {
  python3 - "$@" <<'PY'
import sys
path, time_name, scale = sys.argv[1], sys.argv[2], float(sys.argv[3])
samples = [tuple(float(v) for v in line.split()) for line in open(path) if line.strip()]
if len(samples) < 2:
    sys.exit("  too few samples")
end = samples[-1][0]
step = max(1, len(samples) // 12)
print(f"  {time_name:>14}  {'resident kB':>11}")
for i, (t, kb) in enumerate(samples):
    if i % step == 0 or i == len(samples) - 1:
        print(f"  {t * scale:14.0f}  {kb:11.0f}")
first = next(s for s in samples if s[0] >= end / 10)
hours = (end - first[0]) * scale / 3600
growth = (samples[-1][1] - first[1]) / 1024
per_hour = growth / hours if hours > 0 else 0
print(f"  growth from {first[0] * scale:.0f} to {end * scale:.0f}: {growth:+.2f} MB, "
      f"{per_hour:+.2f} MB per hour (peak {max(kb for _, kb in samples):.0f} kB)")
sys.exit(0 if per_hour < 1 else 1)
PY
}

# The pilot's keys for a long game: save as "gvw" (letters that do nothing in play),
# then load every 30 s, the name typed at once behind the key.
python3 - "$hours" >"$soak/keys" <<'PY'
import sys
end = float(sys.argv[1]) * 3600
print('20.0 "sgvw"\n20.0 enter')
t = 50
while t < end:
    print(f'{t}.0 "lgvw"\n{t}.0 enter')
    t += 30
PY

# Runs kestrav-headless (BIN) for the whole soak, sampling its memory into FILE.
piloted() {
  local bin="$1" samples="$2" pid status=0 t0
  mkdir -p "$soak/saves"
  t0="$(date +%s.%N)"
  "$bin" --autopilot --keys "$soak/keys" --clock 10:00:00.00 --until "$((hours * 3600))" \
    --state "$soak/state.json" --save-dir "$soak/saves" 2>"$soak/stderr" &
  pid=$!
  : >"$samples"
  while kill -0 "$pid" 2>/dev/null; do
    kb="$(rss_kb "$pid")"
    [ -n "$kb" ] && echo "$(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { print b - a }') $kb" >>"$samples"
    sleep 0.1
  done
  wait "$pid" || status=$?
  echo "$status"
}

# The game's time for a sample at wall time t: the run's game hours spread evenly over
# its wall time (the virtual clock runs at a steady pace).
game_seconds_per_wall_second() {
  python3 -c "import sys; print($hours * 3600 / float(sys.argv[1]))" "$(tail -n 1 "$1" | cut -d' ' -f1)"
}

state_line() {
  python3 - "$soak/state.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
print(f"  {s['frames']} frames; at the end level {s['level']:.0f}, energy {s['energy']:.0f}, "
      f"{s['shots_fired']:.0f} shots in the level's count, boss {'on' if s['boss_active'] else 'off'}")
PY
}

echo "== $hours hours of piloted play on the virtual clock (release build)"
status="$(piloted "$build/kestrav-headless" "$soak/release.samples")"
wall="$(tail -n 1 "$soak/release.samples" | cut -d' ' -f1)"
echo "  status $status after $wall s of wall time"
state_line
frames="$(python3 -c "import json; print(json.load(open('$soak/state.json'))['frames'])")"
[ "$status" = 0 ] || failed=1
report "$soak/release.samples" "game seconds" "$(game_seconds_per_wall_second "$soak/release.samples")" ||
  failed=1

# Where the heap's growth goes: the test machine keeps every tone it is given (its
# sound log) in memory for the whole run; heaptrack names the consumers at the peak.
if command -v heaptrack >/dev/null; then
  echo "== the heap at its peak, by what allocated it (heaptrack, first game hour)"
  heaptrack -o "$soak/heap" "$build/kestrav-headless" --autopilot --keys "$soak/keys" \
    --clock 10:00:00.00 --until 3600 --save-dir "$soak/saves" >/dev/null 2>&1
  heaptrack_print "$soak"/heap.* 2>/dev/null |
    awk '/^PEAK MEMORY CONSUMERS/ { on = 1; next } /^MOST/ { on = 0 }
         on && /peak memory consumed over/ { getline where; sub(/^ */, "", where)
                                             printf "  %s %s\n", $1, where }
         /^peak heap memory consumption/ { print "  " $0 }'
fi

echo "== the same under AddressSanitizer and UBSan (debug build)"
status="$(piloted build-asan/kestrav-headless "$soak/asan.samples")"
echo "  status $status after $(tail -n 1 "$soak/asan.samples" | cut -d' ' -f1) s of wall time"
state_line
asan_frames="$(python3 -c "import json; print(json.load(open('$soak/state.json'))['frames'])")"
if grep -qE 'Sanitizer|runtime error' "$soak/stderr"; then
  echo "  the sanitizers reported:"
  head -n 40 "$soak/stderr" | sed 's/^/  | /'
  failed=1
else
  echo "  no sanitizer report (leaks checked at the end)"
fi
[ "$status" = 0 ] || failed=1
[ "$asan_frames" = "$frames" ] || { echo "  the two builds played different games: $frames and $asan_frames frames"; failed=1; }

echo "== $minutes minutes of real time in the window under Xvfb"
export KESTRAV_BIN="$PWD/$build/kestrav"
(
  # shellcheck source=../tests/e2e/lib/game.sh
  source tests/e2e/lib/game.sh
  # shellcheck source=../tests/e2e/lib/play_start.sh
  source tests/e2e/lib/play_start.sh
  need_tools Xvfb xdotool import convert
  game_start SDL_AUDIODRIVER=dummy
  play_start || { echo "  the play screen did not come"; exit 1; }
  name() {
    xdotool key --delay 100 "$1"
    xdotool type --delay 100 gvw
    xdotool key --delay 100 Return
  }
  name s
  keys=(Left Left Right Right space space space)
  start=$SECONDS
  next_sample=0
  next_load=60
  : >"$soak/window.samples"
  while ((SECONDS - start < minutes * 60)); do
    kill -0 "$game" 2>/dev/null || { echo "  the game ended after $((SECONDS - start)) s:"; cat "$work/out.txt"; exit 1; }
    if ((SECONDS - start >= next_sample)); then
      echo "$((SECONDS - start)) $(rss_kb "$game")" >>"$soak/window.samples"
      next_sample=$((next_sample + 30))
    fi
    if ((SECONDS - start >= next_load)); then
      name l
      next_load=$((next_load + 60))
    fi
    xdotool key --delay 50 "${keys[RANDOM % ${#keys[@]}]}"
    sleep 0.2
  done
  echo "$((SECONDS - start)) $(rss_kb "$game")" >>"$soak/window.samples"
  game_quit
) || failed=1
[ -s "$soak/window.samples" ] && { report "$soak/window.samples" "seconds" 1 || failed=1; }

[ "$failed" -eq 0 ] && echo "soak: memory flat, no sanitizer report, every run went the whole way" ||
  echo "soak: FAILED (see above)"
exit "$failed"
