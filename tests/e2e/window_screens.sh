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

# until NAME KEY [mask]: presses KEY until the window shows NAME (about a minute at
# most); a key pressed before the game reads keys again is simply pressed again.
until_shown() {
  local i
  for ((i = 0; i < 30; i++)); do
    press "$2"
    shows "$1" 8 "${3:-}" >/dev/null && break
  done
  shows "$1" 8 "${3:-}"
}

shows question 80
# "y", and the cheat key as the first key the title's pulse takes.
press y x
shows cheat 80
press space
until_shown boss e
press space
# Into the boss stage, then the bonus level's key; its banner ends by itself.
until_shown bonus b
press space
# The countdown takes no death key: it is pressed until the bonus level is over.
until_shown death k mask
for ((i = 0; i < 100; i++)); do
  kill -0 "$game" 2>/dev/null || break
  press space
  sleep 0.3
done
game_ended "a key on the death screen"
