# shellcheck shell=bash
# kestrav.exe's window under wine, compared with the headless game's screens: sources
# the window tests' game, play start and screens helpers, then lib/wine.sh. Source it
# with $here set to the test's folder.
# shellcheck source=../../e2e/lib/game.sh
source "$here/../e2e/lib/game.sh"
# shellcheck source=../../e2e/lib/play_start.sh
source "$here/../e2e/lib/play_start.sh"
# shellcheck source=../../e2e/lib/screens.sh
source "$here/../e2e/lib/screens.sh"
need_tools Xvfb xdotool import convert identify compare flock
# shellcheck source=wine.sh
source "$here/lib/wine.sh"
