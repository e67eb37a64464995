#!/usr/bin/env bash
# What the world outside can do to the window, and what the player then reads. With no
# sound device standard error holds the game's one line about it and nothing of
# alsa-lib's; with one it holds nothing. The window destroyed by another program ends
# the game as closing it does: status 0, nothing printed. The X server going away ends
# it with one line and status 1, a recording written whole.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
need_tools Xvfb xdotool

empty="$(mktemp)"
game_start SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$empty"
rm -f "$empty"
wait_until 20 test -s "$work/out.txt" || true
[ "$(cat "$work/out.txt")" = "kestrav: no sound device: playing without sound" ] ||
  { echo "without a sound device the game printed:"; cat "$work/out.txt"; exit 1; }
echo "no sound device: \"$(cat "$work/out.txt")\" and nothing else"

xdotool windowclose "$win"
game_wait 20 "the window destroyed"
[ "$status" -eq 0 ] || { echo "the window destroyed ended the game with status $status"; cat "$work/out.txt"; exit 1; }
[ "$(grep -c . "$work/out.txt")" -eq 1 ] || { echo "the window destroyed printed:"; cat "$work/out.txt"; exit 1; }
echo "the window destroyed from outside: status 0, nothing printed"
rm -f "$work/config/kestravondel/settings"

game_launch SDL_AUDIODRIVER=dummy -- --record "$work/lost.rec"
# The settings file is written once the window and the sound are set up.
wait_until 20 test -s "$work/config/kestravondel/settings" || true
[ ! -s "$work/out.txt" ] || { echo "with a sound device the game printed:"; cat "$work/out.txt"; exit 1; }
xvfb_stop
game_wait 20 "the display lost"
[ "$status" -eq 1 ] || { echo "the display lost ended the game with status $status"; cat "$work/out.txt"; exit 1; }
[ "$(cat "$work/out.txt")" = "kestrav: lost the connection to the display" ] ||
  { echo "the display lost printed:"; cat "$work/out.txt"; exit 1; }
echo "the display lost: status 1, \"$(cat "$work/out.txt")\""
grep -q '^end ' "$work/lost.rec" || { echo "the recording has no end line"; cat "$work/lost.rec"; exit 1; }
echo "the display lost: the recording written whole"
