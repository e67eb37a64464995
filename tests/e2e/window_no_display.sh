#!/usr/bin/env bash
# Without a display the game does not run blind on an off-screen driver: it says so on
# standard error and ends with a failure status, at once.
set -euo pipefail
bin="${KESTRAV_BIN:?}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  XDG_DATA_HOME="$work" XDG_CONFIG_HOME="$work" timeout 30 "$bin" >"$work/out.txt" 2>"$work/err.txt" </dev/null ||
  status=$?
[ "$status" -ne 0 ] || { echo "kestrav ran without a display and ended with status 0"; exit 1; }
[ "$status" -ne 124 ] || { echo "kestrav kept running without a display"; exit 1; }
grep -q "kestrav: no display" "$work/err.txt" ||
  { echo "no message about the missing display on standard error:"; cat "$work/err.txt"; exit 1; }
[ ! -s "$work/out.txt" ] || { echo "kestrav wrote to standard output:"; cat "$work/out.txt"; exit 1; }
echo "without a display: status $status and \"$(grep "kestrav:" "$work/err.txt")\""
