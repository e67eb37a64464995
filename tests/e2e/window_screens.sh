#!/usr/bin/env bash
# The real window under Xvfb shows the game's screens exactly as the headless game
# does: the window's picture, scaled back to the screen's own pixels, equals the
# headless snapshot of the same moment for the question, the cheat screen (the cheat key
# at the title), the boss's announcement, the bonus level's instructions, and the shape
# of "You are dead!" on the death screen (whose colours pulse). Each moment waits for a
# key (or, on the death screen, keeps its shape), so the two agree whatever the speed of
# the machine. A key on the death screen ends the game with status 0.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/screens.sh
source "$here/lib/screens.sh"
need_tools Xvfb xdotool import convert identify compare

press() { xdotool key --delay 100 "$@"; }

game_start SDL_AUDIODRIVER=dummy

reference question 0.05
reference cheat 10 "0.1 y" "9 x"
reference boss 14 "0.1 y" "9 x" "11 space" "13 e"
reference bonus 18 "0.1 y" "9 x" "11 space" "13 b"
reference death 14 "0.1 y" "9 x" "11 space" "13 k"

# Each key is pressed once the game reads keys for it: the screen before it has gone
# (the game took the key that ended it) and the frame loop polls the keys. A key is
# never pressed again while the screen it brings may be showing: the bonus level's
# banner ends early on a key, and its instructions end on the next.
shows question 60
# "y", and the cheat key as the first key the title's pulse takes.
press y x
shows cheat 60
press space
gone cheat 60
press e
shows boss 60
press space
gone boss 60
press b
shows bonus 60
press space
gone bonus 60
# The countdown takes no death key: it is pressed, one look after each, until the
# death screen shows (a key there ends it only after its pulses).
shows_keyed death k 90 mask
space_until_gone() { press space 2>/dev/null; game_gone; }
wait_until 60 space_until_gone || true
game_ended "a key on the death screen"
