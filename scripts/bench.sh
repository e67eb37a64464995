#!/usr/bin/env bash
# Runs every benchmark there is and prints their figures in one table: the Google
# Benchmark programs of the build (drawing, presenting, a frame of game work, the sound
# voice; under Xvfb when there is no display, so that presenting is measured too) and
# every scripts/bench-*.sh (pacing on the real clock, whole piloted games, and any
# added later), each given the build's programs through KESTRAV_BIN and
# KESTRAV_HEADLESS_BIN. Builds what is missing first (release build).
#   scripts/bench.sh [BUILD_DIR]
# Exit status 1 when a benchmark failed (its row says how); the table is printed anyway.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
export KESTRAV_BIN="$PWD/$build/kestrav" KESTRAV_HEADLESS_BIN="$PWD/$build/kestrav-headless"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

with_display=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  with_display=(xvfb-run -a -s "-screen 0 1920x1080x24")
fi

n=0
for program in "$build"/bench/*_bench; do
  [ -x "$program" ] || continue
  n=$((n + 1))
  name="$(basename "$program")"
  echo "running $name" >&2
  status=0
  "${with_display[@]}" "$program" --benchmark_format=json >"$work/$n.json" 2>"$work/$n.err" ||
    status=$?
  printf '%s\n%s\n%s\n' gbench "$name" "$status" >"$work/$n.what"
done
for script in scripts/bench-*.sh; do
  n=$((n + 1))
  name="$(basename "$script")"
  echo "running $name" >&2
  status=0
  bash "$script" >"$work/$n.out" 2>"$work/$n.err" || status=$?
  printf '%s\n%s\n%s\n' script "$name" "$status" >"$work/$n.what"
done

python3 - "$work" "$n" <<'PY'
import json, re, sys

work, count = sys.argv[1], int(sys.argv[2])
rows = []  # (benchmark, measure, figure)
failed = False

def number(value, unit):
    return f"{value:.3g} {unit}" if value < 1000 else f"{value:,.0f} {unit}"

for i in range(1, count + 1):
    kind, name, status = open(f"{work}/{i}.what").read().split("\n")[:3]
    err = open(f"{work}/{i}.err").read().strip().splitlines()
    if kind == "gbench":
        try:
            runs = json.load(open(f"{work}/{i}.json"))["benchmarks"]
        except (OSError, ValueError):
            runs = []
        for b in runs:
            if b.get("error_occurred"):
                rows.append((name, b["name"], "not measured: " + b.get("error_message", "")))
                continue
            figure = number(b["real_time"], b["time_unit"]) + " real, " + \
                number(b["cpu_time"], b["time_unit"]) + " CPU"
            rows.append((name, b["name"], figure))
    else:
        for line in open(f"{work}/{i}.out").read().splitlines():
            if not line.strip():
                continue
            # "what  figure": the first run of two blanks or more parts the two.
            parts = re.split(r"\s{2,}", line.strip(), maxsplit=1)
            measure, figure = (parts + [""])[:2]
            rows.append((name, measure, re.sub(r"\s{2,}", "  ", figure)))
    if status != "0":
        failed = True
        rows.append((name, "FAILED", f"status {status}: " + (err[-1] if err else "")))

widths = [max(len(r[c]) for r in rows + [("benchmark", "measure", "figure")]) for c in range(3)]
def show(r):
    print("| " + " | ".join(r[c].ljust(widths[c]) for c in range(3)) + " |")
show(("benchmark", "measure", "figure"))
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for r in rows:
    show(r)
sys.exit(1 if failed else 0)
PY
