#!/usr/bin/env bash
# kestrav.exe under wine in Xvfb warns where the player sees it:
# - a settings file that cannot be read (a folder under its name in
#   %APPDATA%\kestravondel) is said on standard error and drawn over the picture in the
#   window, and the warning goes after about eight seconds; the game plays on;
# - started without a console (standard input, output and error closed, as a double
#   click starts it), a window that cannot be made as asked (a wrong option) shows why
#   in a message box, and the program ends with status 2 once it is closed.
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
