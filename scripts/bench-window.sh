#!/usr/bin/env bash
# How lean the window is without a GPU: the real game under Xvfb (a 1280x960 window,
# SDL's dummy sound device so the sound's thread is counted), from its start into play.
# Prints the time from the start to the first question on the screen, then in play the
# resident memory, the threads, whether any OpenGL library is loaded, and the game's
# CPU share over some seconds of play.
#   scripts/bench-window.sh [SECONDS] [BUILD_DIR]
# Targets: question within 200 ms, under 30 MB resident, at most 4 threads, no OpenGL,
# CPU no higher than about 3 % of a core.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
build="${2:-build}"
# shellcheck source=lib/window-bench.sh
source scripts/lib/window-bench.sh
bench_needs bench-window "$build" start_probe

# The question's arrival, timed on a server of its own, from the game's start.
xvfb_start
starts=()
for _ in 1 2 3 4 5; do
  cfg="$(mktemp -d)"
  "$probe" "KESTRAVONDEL!" >"$cfg/ms" &
  probing=$!
  SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$cfg" XDG_DATA_HOME="$cfg" "$KESTRAV_BIN" >/dev/null 2>&1 &
  started=$!
  wait "$probing" || { echo "bench-window: the question never showed" >&2; kill "$started"; exit 1; }
  starts+=("$(cat "$cfg/ms")")
  kill "$started"
  wait "$started" 2>/dev/null || true
  rm -rf "$cfg"
done
xvfb_stop

game_start SDL_AUDIODRIVER=dummy
play_start || { echo "bench-window: the game did not reach play" >&2; exit 1; }
rss="$(awk '/^VmRSS/ { print $2 }' "/proc/$game/status")"
threads="$(awk '/^Threads/ { print $2 }' "/proc/$game/status")"
gl="$(grep -oE 'lib(GL|GLX|EGL|LLVM)[^/ ]*\.so[^ ]*' "/proc/$game/maps" | sort -u | tr '\n' ' ' || true)"
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
t0="$(date +%s.%N)"
c0="$(ticks)"
sleep "$seconds"
c1="$(ticks)"
t1="$(date +%s.%N)"
game_quit >/dev/null

printf 'question on the screen   %s ms after the start (5 starts: %s)\n' \
  "$(printf '%s\n' "${starts[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')" \
  "${starts[*]}"
echo "resident memory in play  $((rss / 1024)) MB ($rss kB)"
echo "threads                  $threads"
echo "OpenGL loaded            ${gl:-none}"
awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v hz="$(getconf CLK_TCK)" \
  'BEGIN { printf "CPU of the game          %.2f %% of one core over %.1f s of play\n", (c1 - c0) / hz / (t1 - t0) * 100, t1 - t0 }'
