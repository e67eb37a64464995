#!/usr/bin/env bash
# kestrav.exe under wine in Xvfb warns where the player sees it:
# - a settings file that cannot be read (a folder under its name in
#   %APPDATA%\kestravondel) is said on standard error and drawn over the picture in the
#   window, and the warning goes after about eight seconds; the game plays on;
# - with no one to read its errors (standard error sent to NUL, as good as the missing
#   console of a double click), a wrong option shows why in a message box, and the
#   program ends with status 2 once the box is closed; --help shows the options in a
#   message box as well, and ends with status 0.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../e2e/lib/game.sh
source "$here/../e2e/lib/game.sh"
# shellcheck source=../e2e/lib/warning.sh
source "$here/../e2e/lib/warning.sh"
need_tools Xvfb xdotool import convert identify flock
# shellcheck source=lib/wine.sh
source "$here/lib/wine.sh"

mkdir -p "$appdata/settings"
game_start
# Under the line that says there is no sound device (the tests give wine none), the
# settings' warning in two lines or more.
warning_shows 3 "a folder as the settings file"
grep -qF 'kestrav: cannot read the settings in C:\users\' "$work/out.txt" ||
  { echo "standard error:"; cat "$work/out.txt"; exit 1; }
echo "standard error: $(tr -d '\r' <"$work/out.txt")"
warning_goes "a folder as the settings file"
xdotool key n
game_quit
rm -rf "$appdata/settings"

"$KESTRAV_BIN" --scale 9 >/dev/null 2>&1 &
game=$!
box="$(window_wait "KESTRAVONDEL!" 30)" || { echo "a wrong option with no one to read its errors: no message box"; exit 1; }
kill -0 "$game" 2>/dev/null || { echo "the program ended without waiting for its message box"; exit 1; }
read -r box_w box_h < <(xdotool getwindowgeometry "$box" | awk '/Geometry/ { sub("x", " ", $2); print $2 }')
[ "$box_w" -lt 640 ] && [ "$box_h" -lt 480 ] || { echo "the window is ${box_w}x$box_h, no message box"; exit 1; }
echo "a wrong option with no one to read its errors: a message box of ${box_w}x$box_h"
wait_until 30 timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null ||
  { echo "the message box does not take the focus"; exit 1; }
xdotool key Return
game_wait 20 "closing the message box"
[ "$status" = 2 ] || { echo "the program ended with status $status after its message box"; exit 1; }
echo "the message box closed: status 2"

# --help with no console to print to shows the options in a message box instead, and
# ends with status 0 once it is closed, without opening the game.
"$KESTRAV_BIN" --help >/dev/null 2>&1 &
game=$!
box="$(window_wait "KESTRAVONDEL!" 30)" || { echo "--help with no one to read it: no message box"; exit 1; }
kill -0 "$game" 2>/dev/null || { echo "--help ended without waiting for its message box"; exit 1; }
wait_until 30 timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null ||
  { echo "the help's message box does not take the focus"; exit 1; }
xdotool key Return
game_wait 20 "closing the help's message box"
[ "$status" = 0 ] || { echo "--help ended with status $status after its message box"; exit 1; }
[ ! -e "$appdata/settings" ] || { echo "--help opened the game: its settings were written"; exit 1; }
echo "--help with no console: a message box, then status 0"
