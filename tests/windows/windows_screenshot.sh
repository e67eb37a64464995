#!/usr/bin/env bash
# F12 in kestrav.exe under wine writes the screen as a PNG of its own size into the
# user's Pictures folder, the very picture the headless game shows (the instructions
# question), and says where it went, the path's backslashes as Windows writes them.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/wine_screens.sh
source "$here/lib/wine_screens.sh"

pictures="${appdata%/AppData/Roaming/kestravondel}/Pictures"
rm -f "$pictures"/kestravondel-*
XVFB_SCREEN=1600x1200x24 game_start -- --scale 2
reference question 0.05
shows question 80
xdotool key F12
wait_until 30 grep -q "screenshot written to" "$work/out.txt" || true
said="$(tr -d '\r' <"$work/out.txt" | sed -n 's/^kestrav: screenshot written to //p')"
[[ "$said" =~ ^C:\\users\\[^\\]+\\Pictures\\kestravondel-[0-9]{8}-[0-9]{6}\.png$ ]] ||
  { echo "F12 said:"; cat "$work/out.txt"; exit 1; }
shot="$pictures/${said##*\\}"
[ -f "$shot" ] || { echo "no $shot"; ls "$pictures"; exit 1; }
[ "$(identify -format '%m %wx%h' "$shot")" = "PNG $(identify -format '%wx%h' "$work/ref/question.png")" ] ||
  { echo "the screenshot is $(identify -format '%m %wx%h' "$shot")"; exit 1; }
differ="$(compare -metric AE "$shot" "$work/ref/question.png" null: 2>&1 || true)"
[ "$differ" = 0 ] || { echo "the screenshot differs from the game's screen in $differ pixels"; exit 1; }
echo "F12: $said, $(stat -c %s "$shot") bytes, the game's screen pixel for pixel"
rm -f "$shot"
play_start || { echo "the play screen did not come"; exit 1; }
game_quit
