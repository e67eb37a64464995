#!/usr/bin/env bash
# What showing the game costs without a GPU: the real game under Xvfb with SDL's dummy
# sound device (so the sound's thread is counted), in play, and the CPU share of the
# game and of the X server over some seconds each, from /proc: in a 1280x960 window
# idle (the stars and the enemy move) and moving and firing (left, space, right, space
# typed over and over), and in a 2560x1920 window moving and firing. Each is measured
# ROUNDS times on an X server of its own; every figure is printed, then the median.
# The sound's thread (SDL's SDLAudio thread) is part of the game's share and is also
# shown on its own.
#   scripts/bench-window-cpu.sh [SECONDS] [ROUNDS] [BUILD_DIR]
# Targets: game and X server together at most 1.2 % of a core idle and 2.0 % moving
# and firing at 1280x960, at most 3 % moving and firing at 2560x1920.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
rounds="${2:-3}"
build="${3:-build}"
# shellcheck source=lib/window-bench.sh
source scripts/lib/window-bench.sh
bench_needs bench-window-cpu "$build" start_probe

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The CPU time of the game's sound thread in ns, finer than the ticks (0 while it has
# none).
sound_ns() {
  local task
  for task in /proc/"$1"/task/*; do
    [[ "$(cat "$task/comm" 2>/dev/null)" == SDLAudio* ]] && awk '{ print $1 }' "$task/schedstat"
  done | awk '{ s += $1 } END { printf "%d\n", s }'
}

# One measure: the window N times 640x480, idle or moving; prints
# "game x_server sound_thread".
measure() {
  local scale="$1" moving="$2" t0 t1 g0 g1 x0 x1 s0 s1 typing=""
  XVFB_SCREEN="$((640 * scale + 64))x$((480 * scale + 64))x24" game_start SDL_AUDIODRIVER=dummy \
    -- --scale "$scale"
  play_start || { echo "bench-window-cpu: the game did not reach play" >&2; exit 1; }
  if [[ "$moving" == 1 ]]; then
    xdotool key --delay 40 --repeat $((seconds * 8 + 40)) Left space Right space &
    typing=$!
    sleep 1
  fi
  t0="$(date +%s.%N)"
  g0="$(ticks "$game")"
  x0="$(ticks "$XVFB_PID")"
  s0="$(sound_ns "$game")"
  sleep "$seconds"
  g1="$(ticks "$game")"
  x1="$(ticks "$XVFB_PID")"
  s1="$(sound_ns "$game")"
  t1="$(date +%s.%N)"
  if [[ -n "$typing" ]]; then kill "$typing" 2>/dev/null || true; wait "$typing" 2>/dev/null || true; fi
  game_quit >/dev/null
  game_cleanup
  trap - EXIT
  awk -v g="$((g1 - g0))" -v x="$((x1 - x0))" -v s="$((s1 - s0))" -v t0="$t0" -v t1="$t1" \
    -v hz="$(getconf CLK_TCK)" 'BEGIN { f = 100 / hz / (t1 - t0)
      printf "%.2f %.2f %.3f\n", g * f, x * f, s / 1e9 / (t1 - t0) * 100 }'
}

report() {
  local what="$1" scale="$2" moving="$3" all=() r g x s
  for ((r = 0; r < rounds; r++)); do
    read -r g x s < <(measure "$scale" "$moving")
    all+=("$(awk -v g="$g" -v x="$x" 'BEGIN { printf "%.2f", g + x }')")
    printf '%-40s game %5s %% (sound thread %5s %%)  X server %5s %%  together %5s %% of a core\n' \
      "$what (round $((r + 1)))" "$g" "$s" "$x" "${all[-1]}"
  done
  printf '%-40s %s %% of a core, game and X server (median of %s)\n' "$what" \
    "$(printf '%s\n' "${all[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')" \
    "${all[*]}"
}

report "1280x960 idle" 2 0
report "1280x960 moving and firing" 2 1
report "2560x1920 moving and firing" 4 1
