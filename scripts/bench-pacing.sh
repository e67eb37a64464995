#!/usr/bin/env bash
# How steadily the game paces itself on the real clock: runs kestrav-headless
# --real-time through the start into play for a few seconds, then prints the real
# length of a busy-pause step (median and 99th percentile over every pause of at least
# 1000 steps, measured from the end of one pause to the end of the next against the
# waits asked for in between), how late pauses return, and the CPU the run used.
#   scripts/bench-pacing.sh [SECONDS] [KESTRAV_HEADLESS_BIN]
# Targets: median within 2 % and p99 within 10 % of the chosen step, under 5 % of a core.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-8}"
bin="${2:-${KESTRAV_HEADLESS_BIN:-build/kestrav-headless}}"
if [[ ! -x "$bin" ]]; then
  echo "bench-pacing: no kestrav-headless at $bin (build it, or pass its path)" >&2
  exit 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Answer the instructions question with "n": the game goes straight into play.
printf '0.5 n\n' >"$work/keys"
KESTRAV_PACING_LOG="$work/pacing" /usr/bin/time -f '%U %S %e' -o "$work/time" \
  "$bin" --real-time --keys "$work/keys" --until "$seconds" --save-dir "$work" >/dev/null

python3 - "$work/pacing" "$work/time" <<'PY'
import sys

def quantile(values, q):
    s = sorted(values)
    return s[min(len(s) - 1, int(q * len(s)))]

rows = [tuple(float(v) for v in line.split()) for line in open(sys.argv[1])]
ratios, late, step_s = [], [], None
last_end, waited = None, 0.0
for steps, nominal, deadline, returned in rows:
    waited += nominal
    if steps < 1000:
        continue
    if step_s is None:
        step_s = nominal / steps
    if last_end is not None and waited > 0:
        ratios.append((returned - last_end) / waited)
    late.append(returned - deadline)
    last_end, waited = returned, 0.0

if not ratios:
    sys.exit("bench-pacing: the run made no busy pauses of 1000 steps or more")
user, system, elapsed = (float(v) for v in open(sys.argv[2]).read().split())
median = quantile(ratios, 0.5)
p99 = max(quantile(ratios, 0.99) - 1, 1 - quantile(ratios, 0.01))
print(f"busy-pause step chosen   {step_s * 1e9:8.1f} ns")
print(f"real step, median        {step_s * median * 1e9:8.1f} ns  ({(median - 1) * 100:+.2f} %)")
print(f"real step, p99 deviation {p99 * 100:8.2f} %   over {len(ratios)} pauses")
print(f"return after deadline    median {quantile(late, 0.5) * 1e6:.1f} us, "
      f"p99 {quantile(late, 0.99) * 1e6:.1f} us")
print(f"CPU                      {(user + system) / elapsed * 100:8.2f} % of one core "
      f"({user:.2f} s user, {system:.2f} s system in {elapsed:.2f} s)")
PY
