#!/usr/bin/env bash
# How fast the window answers a key: the real game under Xvfb (no GPU, a 1280x960
# window), in play after "n"; tools' latency_probe presses the arrow keys at random
# moments with XTest and reads the window back until the ship has moved. Prints the
# minimum, median, 90th percentile and maximum from the press to the picture that
# shows it, and the game's CPU share meanwhile.
#   scripts/bench-latency.sh [PRESSES] [BUILD_DIR] [VAR=VALUE...]
# The variables go to the game (SDL_RENDER_DRIVER=opengl SDL_RENDER_VSYNC=1 measures
# the accelerated path with vsync).
# Targets: median <= 10 ms, maximum <= 20 ms, CPU no higher than about 3 % of a core.
# Presses that fell into a moment when the game itself stood still (the enemy's
# firing holds the game for its flash and tones) are counted apart.
set -euo pipefail
cd "$(dirname "$0")/.."
presses="${1:-60}"
build="${2:-build}"
shift $(($# < 2 ? $# : 2))
# shellcheck source=lib/window-bench.sh
source scripts/lib/window-bench.sh
bench_needs bench-latency "$build" latency_probe

game_start SDL_AUDIODRIVER=dummy "$@"
play_start || { echo "bench-latency: the game did not reach play" >&2; exit 1; }
read -r w h < <(window_size)
read -r _ oy _ ph < <(picture_rect "$w" "$h")
row=$((oy + 459 * ph / 480))

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
t0="$(date +%s.%N)"
c0="$(cpu_ticks)"
"$probe" "$win" "$row" "$presses" >"$work/latency.txt"
c1="$(cpu_ticks)"
t1="$(date +%s.%N)"
game_quit >/dev/null

python3 - "$work/latency.txt" "$c0" "$c1" "$t0" "$t1" "$(getconf CLK_TCK)" "${w}x$h" <<'PY'
import sys

rows = [line.split() for line in open(sys.argv[1])]
c0, c1, t0, t1, hz = (float(v) for v in sys.argv[2:7])
free = sorted(float(ms) for ms, held in rows if held == "0")
held = sorted(float(ms) for ms, held in rows if held == "1")

def at(values, q):
    return values[min(len(values) - 1, int(q * len(values)))]

print(f"window {sys.argv[7]}, {len(rows)} presses")
if free:
    print(f"key to picture, ms       min {free[0]:.1f}  median {at(free, 0.5):.1f}  "
          f"p90 {at(free, 0.9):.1f}  max {free[-1]:.1f}   over {len(free)} presses")
print(f"presses while the game stood still: {len(held)}"
      + (f" (median {at(held, 0.5):.1f} ms, max {held[-1]:.1f} ms)" if held else ""))
print(f"CPU of the game          {(c1 - c0) / hz / (t1 - t0) * 100:.2f} % of one core "
      f"over {t1 - t0:.1f} s")
PY
