#!/usr/bin/env bash
# What showing the game costs without a GPU: the real game under Xvfb with SDL's dummy
# sound device (so the sound's thread is counted), in play, and the CPU share of the
# game and of the X server over some seconds each, from /proc: in a 1280x960 window
# idle (the stars and the enemy move) and moving and firing (left, space, right, space
# typed over and over), and in a 2560x1920 window moving and firing. Each is measured
# ROUNDS times on an X server of its own; every figure is printed, then the median.
# The sound's thread (SDL's SDLAudio thread) is part of the game's share and is also
# shown on its own.
#
# At 1280x960 each round also measures the floor (floor_window: a plain Xlib program
# that puts the changed rectangle of each frame through MIT-SHM and sleeps with
# clock_nanosleep; one moving block idle, three moving and firing, the same keys typed
# at it) right after the game, so a loaded machine weighs on both alike, and prints the
# game's cost as a multiple of the floor's. Then the game's system calls a frame, idle
# and moving, counted by strace over SYSCALL_SECONDS (a frame taken as 1/60 s).
#   [SKIP_LARGE=1] [SYSCALL_SECONDS=5] scripts/bench-window-cpu.sh [SECONDS] [ROUNDS] [BUILD_DIR]
# Targets: at 1280x960 the game and X server together at most 1.5x the floor idle and
# 2.0x moving and firing, at most 10 system calls a frame idle.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
rounds="${2:-3}"
build="${3:-build}"
# shellcheck source=lib/window-bench.sh
source scripts/lib/window-bench.sh
bench_needs bench-window-cpu "$build" start_probe
floor="$PWD/$build/floor_window"
[[ -x "$floor" ]] || { echo "bench-window-cpu: no $floor (build it first)" >&2; exit 2; }
syscall_seconds="${SYSCALL_SECONDS:-5}"

# The CPU time of all a process's threads in ns (finer than /proc's ticks).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }
# The CPU time of the game's sound thread in ns, finer than the ticks (0 while it has
# none).
sound_ns() {
  local task
  for task in /proc/"$1"/task/*; do
    if [[ "$(cat "$task/comm" 2>/dev/null)" == SDLAudio* ]]; then awk '{ print $1 }' "$task/schedstat"; fi
  done | awk '{ s += $1 } END { printf "%d\n", s }'
}

# The CPU share of process PID and of the X server over `seconds`, in % of a core, and
# of PID's sound thread (0 without one): "process x_server sound_thread".
shares() {
  local pid="$1" t0 t1 g0 g1 x0 x1 s0 s1
  t0="$(date +%s.%N)"
  g0="$(cpu_ns "$pid")"
  x0="$(cpu_ns "$XVFB_PID")"
  s0="$(sound_ns "$pid")"
  sleep "$seconds"
  g1="$(cpu_ns "$pid")"
  x1="$(cpu_ns "$XVFB_PID")"
  s1="$(sound_ns "$pid")"
  t1="$(date +%s.%N)"
  awk -v g="$((g1 - g0))" -v x="$((x1 - x0))" -v s="$((s1 - s0))" -v t0="$t0" -v t1="$t1" \
    'BEGIN { f = 100 / 1e9 / (t1 - t0); printf "%.2f %.2f %.3f\n", g * f, x * f, s * f }'
}

# Left, space, right, space typed over and over at the window in front, for the
# measure's seconds and more; $typing is the typist.
type_keys() {
  xdotool key --delay 40 --repeat $((seconds * 8 + 40)) Left space Right space &
  typing=$!
}
stop_typing() {
  if [[ -n "$typing" ]]; then kill "$typing" 2>/dev/null || true; wait "$typing" 2>/dev/null || true; fi
}

# One measure: the window N times 640x480, idle or moving; prints
# "game x_server sound_thread".
measure() {
  local scale="$1" moving="$2" typing=""
  XVFB_SCREEN="$((640 * scale + 64))x$((480 * scale + 64))x24" game_start SDL_AUDIODRIVER=dummy \
    -- --scale "$scale"
  play_start || { echo "bench-window-cpu: the game did not reach play" >&2; exit 1; }
  [[ "$moving" == 1 ]] && type_keys
  sleep 1
  shares "$game"
  stop_typing
  game_quit >/dev/null
  game_cleanup
  trap - EXIT
}

# The floor's measure, as measure's: "floor x_server 0". Its window is of the game's
# size; BLOCKS blocks move in it.
measure_floor() {
  local blocks="$1" moving="$2" typing="" fwin fpid
  work="$(mktemp -d)"
  XVFB_SCREEN="1344x1024x24" xvfb_start
  "$floor" 1280 960 "$blocks" &
  fpid=$!
  fwin="$(window_wait floor 30)" || { echo "bench-window-cpu: no floor window" >&2; exit 1; }
  xdotool windowfocus "$fwin" 2>/dev/null || true
  [[ "$moving" == 1 ]] && type_keys
  sleep 1
  shares "$fpid"
  stop_typing
  kill "$fpid" 2>/dev/null || true
  wait "$fpid" 2>/dev/null || true
  xvfb_stop
  rm -rf "$work"
  work=""
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

report() {
  local what="$1" scale="$2" moving="$3" all=() floors=() ratios=() r g x s fg fx
  for ((r = 0; r < rounds; r++)); do
    read -r g x s < <(measure "$scale" "$moving")
    all+=("$(awk -v g="$g" -v x="$x" 'BEGIN { printf "%.2f", g + x }')")
    printf '%-40s game %5s %% (sound thread %5s %%)  X server %5s %%  together %5s %% of a core\n' \
      "$what (round $((r + 1)))" "$g" "$s" "$x" "${all[-1]}"
    [[ "$scale" == 2 ]] || continue
    read -r fg fx _ < <(measure_floor $((moving == 1 ? 3 : 1)) "$moving")
    floors+=("$(awk -v g="$fg" -v x="$fx" 'BEGIN { printf "%.2f", g + x }')")
    ratios+=("$(awk -v a="${all[-1]}" -v f="${floors[-1]}" 'BEGIN { printf "%.2f", (f > 0) ? a / f : 0 }')")
    printf '%-40s floor %5s %%  X server %5s %%  together %5s %% of a core: game %sx the floor\n' \
      "$what (round $((r + 1)))" "$fg" "$fx" "${floors[-1]}" "${ratios[-1]}"
  done
  printf '%-40s %s %% of a core, game and X server (median of %s)\n' "$what" \
    "$(printf '%s\n' "${all[@]}" | median)" "${all[*]}"
  if [[ ${#floors[@]} -gt 0 ]]; then
    printf '%-40s %s %% of a core, the floor and X server (median of %s)\n' "$what" \
      "$(printf '%s\n' "${floors[@]}" | median)" "${floors[*]}"
    printf '%-40s %sx the floor (median of %s)\n' "$what" \
      "$(printf '%s\n' "${ratios[@]}" | median)" "${ratios[*]}"
  fi
}

# The game's system calls a frame over syscall_seconds of play, all its threads.
syscalls() {
  local what="$1" moving="$2" typing="" out calls
  XVFB_SCREEN="1344x1024x24" game_start SDL_AUDIODRIVER=dummy -- --scale 2
  play_start || { echo "bench-window-cpu: the game did not reach play" >&2; exit 1; }
  [[ "$moving" == 1 ]] && type_keys
  sleep 1
  out="$work/strace"
  timeout -s INT "$syscall_seconds" strace -f -c -o "$out" -p "$game" >/dev/null 2>&1 || true
  stop_typing
  calls="$(awk '$NF == "total" { print ($4 ~ /^[0-9]+$/) ? $4 : $3 }' "$out")"
  game_quit >/dev/null
  game_cleanup
  trap - EXIT
  printf '%-40s %s system calls a frame (%s in %s s)\n' "$what" \
    "$(awk -v c="${calls:-0}" -v s="$syscall_seconds" 'BEGIN { printf "%.1f", c / (s * 60) }')" \
    "${calls:-0}" "$syscall_seconds"
}

report "1280x960 idle" 2 0
report "1280x960 moving and firing" 2 1
[[ "${SKIP_LARGE:-}" == 1 ]] || report "2560x1920 moving and firing" 4 1
if command -v strace >/dev/null; then
  syscalls "1280x960 idle" 0
  syscalls "1280x960 moving and firing" 1
fi
