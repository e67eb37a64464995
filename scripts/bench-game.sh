#!/usr/bin/env bash
# How long a whole game takes on the virtual clock: the test pilot plays kestrav-headless
# --autopilot from the instructions question to the victory for each time of day given
# (a few by default), recording it, and the recording is then replayed (the game's own
# work alone, without the pilot's choices). The script prints, per game, the wall time
# piloted and replayed, the frames and the game's own length, then the slowest of each.
# Exit status 1 when a game was not won or its replay went otherwise.
#   scripts/bench-game.sh [KESTRAV_HEADLESS_BIN] [HH:MM:SS.hh ...]
# Targets: a whole game piloted within 0.3 s of wall time, replayed within 0.15 s.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-${KESTRAV_HEADLESS_BIN:-build/kestrav-headless}}"
shift || true
clocks=("$@")
[[ ${#clocks[@]} -gt 0 ]] || clocks=(07:45:12.34 10:00:00.00 13:37:00.00 19:02:40.00 23:59:55.00)
if [[ ! -x "$bin" ]]; then
  echo "bench-game: no kestrav-headless at $bin (build it, or pass its path)" >&2
  exit 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf '%-12s %9s %9s %8s %10s %s\n' clock piloted_s replay_s frames game_s result
slowest=0
slowest_replay=0
lost=0
for clock in "${clocks[@]}"; do
  rm -rf "$work/saves" && mkdir "$work/saves"
  start=$(date +%s.%N)
  status=0
  "$bin" --autopilot --clock "$clock" --until 3000 --state "$work/state.json" \
    --sound-log "$work/tones.log" --save-dir "$work/saves" --record "$work/game.rec" || status=$?
  end=$(date +%s.%N)
  rm -rf "$work/saves" && mkdir "$work/saves"
  replay_status=0
  "$bin" --replay "$work/game.rec" --state "$work/replayed.json" --save-dir "$work/saves" ||
    replay_status=$?
  replayed=$(date +%s.%N)
  python3 - "$clock" "$start" "$end" "$replayed" "$status" "$replay_status" "$work/state.json" \
    "$work/replayed.json" "$work/tones.log" <<'PY' || lost=1
import json, sys
clock, start, end, replayed, status, replay_status, state_path, replayed_path, tones_path = \
    sys.argv[1:]
state = json.load(open(state_path))
# The game's length: the end of its last note (the victory's tune, then a key).
last = 0.0
for line in open(tones_path):
    t, _, length = (float(v) for v in line.split())
    last = max(last, t + length)
won = status == "0" and state["boss_energy"] == 0 and state["boss_active"] == 1
same = replay_status == "0" and json.load(open(replayed_path)) == state
result = "victory" if won else "NOT WON (status " + status + ")"
if not same:
    result += ", REPLAY WENT OTHERWISE (status " + replay_status + ")"
print(f"{clock:<12} {float(end) - float(start):9.3f} {float(replayed) - float(end):9.3f} "
      f"{state['frames']:8d} {last:10.1f} {result}")
sys.exit(0 if won and same else 1)
PY
  slowest=$(python3 -c "print(max($slowest, $end - $start))")
  slowest_replay=$(python3 -c "print(max($slowest_replay, $replayed - $end))")
done
printf 'slowest whole game piloted: %.3f s of wall time (goal: within 0.3 s)\n' "$slowest"
printf 'slowest whole game replayed: %.3f s of wall time (goal: within 0.15 s)\n' "$slowest_replay"
exit "$lost"
