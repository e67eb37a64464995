#!/usr/bin/env bash
# What a paused game costs on Windows: kestrav.exe under wine in Xvfb, in play, paused
# (F10), and the game's wake-ups a second (the context switches of all its threads,
# from /proc) over SECONDS: once with a sound device (ALSA's null device through wine's
# ALSA driver: the waveOut voice is fed as on a sound card) and once without one.
#   scripts/bench-wine-rest.sh [SECONDS] [WINDOWS_BUILD_DIR]
# Target: with the device, at most twice the wake-ups of the game without one.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
export KESTRAV_WINDOWS_DIR="$PWD/${2:-build-windows}"
# shellcheck source=../tests/e2e/lib/game.sh
source tests/e2e/lib/game.sh
# shellcheck source=../tests/e2e/lib/play_start.sh
source tests/e2e/lib/play_start.sh
need_tools Xvfb xdotool import convert flock
# shellcheck source=../tests/windows/lib/wine.sh
source tests/windows/lib/wine.sh
no_sound="$WINEDLLOVERRIDES"

# The switches, voluntary and not, of every thread of process $1 so far.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches:/ { s += $2 } END { print s + 0 }'
}

# One measure, with WINEDLLOVERRIDES $1 and the ALSA configuration in $2's home;
# prints the wake-ups a second.
measure() {
  local overrides="$1" home="$2" s0 s1 t0 t1 pid
  rm -rf "$appdata"
  XVFB_SCREEN=1600x1200x24 game_start WINEDLLOVERRIDES="$overrides" HOME="$home" -- --scale 1
  play_start || { echo "bench-wine-rest: the game did not reach play" >&2; exit 1; }
  # The game's own process: wine's loader runs kestrav.exe in the process it started.
  pid="$game"
  grep -q 'kestrav\.exe' "/proc/$pid/cmdline" ||
    { echo "bench-wine-rest: process $pid is not kestrav.exe" >&2; exit 1; }
  xdotool key F10
  sleep 2
  t0="$(date +%s.%N)"
  s0="$(switches "$pid")"
  sleep "$seconds"
  s1="$(switches "$pid")"
  t1="$(date +%s.%N)"
  [ -d "/proc/$pid" ] || { echo "bench-wine-rest: the game ended while measured" >&2; exit 1; }
  xdotool key F10
  game_quit >/dev/null
  game_cleanup
  trap - EXIT
  awk -v s="$((s1 - s0))" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.1f\n", s / (t1 - t0) }'
}

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$home/.asoundrc"
with="$(measure "winepulse.drv,wineoss.drv=d;mscoree,mshtml=d" "$home")"
without="$(measure "$no_sound" "$home")"
printf 'paused %s s under wine: %s wake-ups a second with a sound device, %s without one\n' \
  "$seconds" "$with" "$without"
awk -v a="$with" -v b="$without" 'BEGIN { printf "with a device: %.2f times the wake-ups without one (target: at most 2)\n", a / b }'
