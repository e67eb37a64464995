#!/usr/bin/env bash
# A display reached over the network (here TCP on this machine, as an ssh-forwarded or
# another machine's display is reached) cannot share the game's memory: the picture
# goes through SDL's window framebuffer instead, and is still exactly the headless
# game's: the question, then the cheat screen (the cheat key at the title).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/screens.sh
source "$here/lib/screens.sh"
need_tools Xvfb xdotool import convert identify compare

XVFB_TCP=1 game_start SDL_AUDIODRIVER=dummy
case "$DISPLAY" in 127.0.0.1:*) ;; *) echo "the display is not reached over TCP: $DISPLAY"; exit 1 ;; esac

reference question 0.05
reference cheat 10 "0.1 y" "9 x"
shows question 60
xdotool key --delay 100 y x
shows cheat 60
game_close
