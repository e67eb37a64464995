#!/usr/bin/env bash
# kestrav.exe under wine on a 1600x1200 screen: `--scale 8` (5120x3840) opens a window
# lowered to the largest whole multiple that fits, 1280x960, centred on the screen,
# with one line saying so; the scale asked for is still the one remembered.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../e2e/lib/game.sh
source "$here/../e2e/lib/game.sh"
# shellcheck source=../e2e/lib/play_start.sh
source "$here/../e2e/lib/play_start.sh"
need_tools Xvfb xdotool import convert flock
# shellcheck source=lib/wine.sh
source "$here/lib/wine.sh"

XVFB_SCREEN=1600x1200x24 game_start -- --scale 8
size="$(window_size)"
[ "$size" = "1280 960" ] || { echo "--scale 8 opened a window of $size"; exit 1; }
read -r x y < <(xdotool getwindowgeometry "$win" | awk '/Position/ { sub(",", " ", $2); print $2 }')
# The middle of the picture, at most a title bar's height below the screen's middle.
mx=$((x + 640)) my=$((y + 480))
((mx >= 790 && mx <= 810 && my >= 595 && my <= 640)) ||
  { echo "the window is not centred: its picture's middle is at $mx,$my"; exit 1; }
echo "--scale 8: a 1280x960 window, centred (its middle at $mx,$my)"

play_start || { echo "the play screen did not come"; exit 1; }
game_quit
said="$(tr -d '\r' <"$work/out.txt" | grep 'window of scale' || true)"
[[ "$said" =~ ^kestrav:\ a\ window\ of\ scale\ 8\ \(5120x3840\)\ does\ not\ fit\ the\ desktop\ \([0-9]+x[0-9]+\):\ opening\ it\ at\ 1280x960$ ]] ||
  { echo "kestrav.exe said:"; echo "$said"; exit 1; }
echo "said: $said"
grep -q '^scale = 8$' "$appdata/settings" || { echo "settings:"; cat "$appdata/settings"; exit 1; }
echo "the scale 8 is still remembered"
