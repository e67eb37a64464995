# shellcheck shell=bash
# The real game in a window under Xvfb, for end-to-end tests. Source this file (it
# sources xvfb.sh); it sets `set -euo pipefail`.
#   need_tools TOOL...     ends the test as skipped (status 0) when a tool is missing
#   game_start [VAR=VALUE...] [-- ARG...]
#                          makes $work (the game's data home too, and $work/config its
#                          settings' home), starts Xvfb and the game with those
#                          variables and arguments, and waits for its window: $game is
#                          its process, $win its window, $work/out.txt what it printed.
#                          All is cleaned up on exit (KEEP_SHOTS=DIR keeps the pictures
#                          in DIR), however the test ends. A function before_game, when the test defines one,
#                          runs once X is up and before the game starts (a window
#                          manager, Num Lock).
#   also_remove PATH...    removes the test's own temporary files with the rest on
#                          exit, however the test ends
#   game_stop              ends the game, its X server and $work, keeping the files
#                          also_remove named, for a test that goes on with another game
#   game_launch [VAR=VALUE...] [-- ARG...]
#                          starts the game again on the same X server, the last one
#                          having ended
#   snap                   takes a screenshot of the window into $png (numbered in $shot)
#   window_size            prints the window's "width height"
#   picture_rect W H       prints "x y width height" of the 4:3 picture, centred in a
#                          window of W x H
#   game_wait SECONDS WHAT waits for the game to end (its status in $status)
#   game_ended WHAT        waits up to 20 s and checks the status is 0
#   game_ends_within SECONDS WHAT [SAID]
#                          waits up to SECONDS and checks the status is 0 and the game
#                          printed nothing (or only the line SAID)
#   game_quit              types "q" (again while the game goes on) and checks the game
#                          ends with status 0
#   game_close             closes the window and checks the game ends with status 0
set -euo pipefail
# shellcheck source=xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
  done
}

work=""
game=""
win=""
shot=0
png=""

also_removed=()
also_remove() { also_removed+=("$@"); }

game_stop() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
  xvfb_stop
  if [ -n "$work" ]; then
    if [ -n "${KEEP_SHOTS:-}" ]; then mkdir -p "$KEEP_SHOTS" && cp -r "$work"/. "$KEEP_SHOTS"/; fi
    rm -rf "$work"
  fi
}

game_cleanup() {
  game_stop
  if [ ${#also_removed[@]} -gt 0 ]; then rm -rf "${also_removed[@]}"; fi
}

game_start() {
  work="$(mktemp -d)"
  trap game_cleanup EXIT
  xvfb_start
  trap game_cleanup EXIT
  if declare -F before_game >/dev/null; then before_game; fi
  game_launch "$@"
}

game_launch() {
  local vars=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do vars+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  # SIGINT as a terminal's Ctrl+C gives it: a script's background job would ignore it.
  env --default-signal=INT "${vars[@]}" XDG_DATA_HOME="$work" XDG_CONFIG_HOME="$work/config" "${KESTRAV_BIN:?}" "$@" \
    >"$work/out.txt" 2>&1 &
  game=$!
  # A loaded machine may take long to open the window.
  win="$(window_wait "KESTRAVONDEL!" 30)" || {
    echo "no game window within 30 s (the game $(game_gone && echo "has ended" || echo "goes on"));" \
      "the game printed:"
    cat "$work/out.txt"
    exit 1
  }
  # Found by its name, the window may not be on the screen yet (a window manager maps
  # it a little later), and a window off the screen cannot take the focus.
  wait_until 60 timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null && return 0
  echo "the game's window $win does not take the focus:" \
    "it is on window $(xdotool getwindowfocus 2>/dev/null || echo none)"
  exit 1
}

snap() {
  shot=$((shot + 1))
  png="$work/shot$shot.png"
  window_shot "$win" "$png"
}

# The PAUSED banner's yellow in the middle quarter of the last picture (a yellow flash
# of the enemy passing there has less than 1000 pixels).
middle_yellow() { convert "$png" -gravity center -crop 25%x12%+0+0 +repage txt:- | grep -c "#FFFF55" || true; }

window_size() {
  xdotool getwindowgeometry "$win" | awk '/Geometry/ { sub("x", " ", $2); print $2 }'
}

picture_rect() {
  local w="$1" h="$2"
  if ((w * 3 > h * 4)); then
    echo "$(((w - h * 4 / 3) / 2)) 0 $((h * 4 / 3)) $h"
  else
    echo "0 $(((h - w * 3 / 4) / 2)) $w $((w * 3 / 4))"
  fi
}

# Waits up to SECONDS for the game to end after WHAT; its exit status goes into
# $status. A game still running then fails the test.
game_wait() {
  local seconds="$1" what="$2"
  status=0
  wait_until "$seconds" game_gone || { echo "$what: the game goes on after $seconds s"; exit 1; }
  wait "$game" || status=$?
  game=""
}

game_gone() { ! kill -0 "$game" 2>/dev/null; }

# Waits (up to 60 s: a loaded machine may take long to write its files and end) for the
# game to end after WHAT and checks its status is 0.
game_ended() {
  game_wait 60 "$1"
  [ "$status" -eq 0 ] || { echo "$1 ended the game with status $status"; cat "$work/out.txt"; exit 1; }
  echo "$1 ended the game with status 0"
}

game_ends_within() {
  game_wait "$1" "$2"
  [ "$status" -eq 0 ] || { echo "$2: status $status"; cat "$work/out.txt"; exit 1; }
  [ "$(cat "$work/out.txt")" = "${3:-}" ] || { echo "$2: the game printed"; cat "$work/out.txt"; exit 1; }
  echo "$2: the game ended within $1 s with status 0"
}

# Presses q in play until the game is gone: on a loaded machine a key can be lost while
# the window manager or wine still hands the focus about, and a q that comes after the
# game took the first one only meets a game already ending. The focus is given back to
# the game's window before each press: one that lost it types into nothing (and the
# Windows game pauses itself, so that the first q after only ends that pause).
game_quit() {
  local start="$EPOCHREALTIME"
  while ! game_gone && within "$start" 60; do
    timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool key q
    wait_until 10 game_gone && break
  done
  game_gone || { snap && echo "\"q\" pressed for 60 s: the focus is on window" \
    "$(xdotool getwindowfocus 2>/dev/null || echo none), the game's is $win;" \
    "$(middle_yellow) yellow pixels of the PAUSED banner in the middle of the picture"; }
  game_ended "\"q\""
}

game_close() {
  "$(dirname "${KESTRAV_BIN:?}")/close_window" "$win"
  game_ended "closing the window"
}
