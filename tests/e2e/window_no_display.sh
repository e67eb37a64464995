#!/usr/bin/env bash
# Without a display the game does not run blind on an off-screen driver: it says so in
# one line of its own on standard error, naming the display it tried (none, or a
# DISPLAY that is not there), and ends with a failure status, at once, keeping nothing
# in the player's folders (no settings, no table of games).
set -euo pipefail
bin="${KESTRAV_BIN:?}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# no_display WHAT SAID VAR=VALUE...: kestrav with those variables (and no display of
# the machine's) says only "kestrav: SAID" and fails.
no_display() {
  local what="$1" said="$2" status=0
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=dummy \
    XDG_DATA_HOME="$work" XDG_CONFIG_HOME="$work" "$@" timeout 30 "$bin" >"$work/out.txt" 2>"$work/err.txt" </dev/null ||
    status=$?
  [ "$status" -ne 0 ] || { echo "$what: kestrav ended with status 0"; exit 1; }
  [ "$status" -ne 124 ] || { echo "$what: kestrav kept running"; exit 1; }
  [ "$(cat "$work/err.txt")" = "kestrav: $said" ] ||
    { echo "$what: standard error is not the one line \"kestrav: $said\":"; cat "$work/err.txt"; exit 1; }
  [ ! -s "$work/out.txt" ] || { echo "$what: kestrav wrote to standard output:"; cat "$work/out.txt"; exit 1; }
  kept="$(find "$work" -mindepth 1 ! -name out.txt ! -name err.txt)"
  [ -z "$kept" ] || { echo "$what: kestrav left files in the player's folders:"; echo "$kept"; exit 1; }
  echo "$what: status $status and \"$(cat "$work/err.txt")\""
}

no_display "without a display" \
  "no display to open the game's window on: neither DISPLAY nor WAYLAND_DISPLAY is set"
# A display number no X server of this machine has: its socket is not there.
number=900
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
no_display "DISPLAY=:$number, no such display" \
  "cannot open the game's window: the display \":$number\" (DISPLAY) cannot be reached" DISPLAY=":$number"
