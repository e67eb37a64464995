#!/usr/bin/env bash
# kestrav.exe, the Windows build, under wine in Xvfb:
# - --version prints the version and --help the options, with status 0; a wrong
#   option is refused with its reason and status 2, and so is a --state where a device
#   (NUL) or a folder stands;
# - the window shows the instructions question exactly as the headless game does;
# - keys typed through xdotool reach the game: "n", the ship steered to x=45, "s" and
#   the name "Ann Lee": AnnLee.sav appears under %APPDATA%\kestravondel, one line of 19
#   values with the quoted name and the ship's place, ended by CR LF; the ship steered
#   on to x=85, then "l" and the name again: the ship is back at 45; saving as "Con"
#   (a device's name on Windows) writes _Con.sav;
# - F11 fills the screen (remembered) and gives the window back; F10 lays the PAUSED
#   banner over the picture and takes it away again;
# - "q" ends the game with status 0, and the settings file is written.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/wine_screens.sh
source "$here/lib/wine_screens.sh"

press() { xdotool key --delay 100 "$@"; }

version="$(exe --version | tr -d "\r")"
[[ "$version" =~ ^kestrav\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "--version printed: $version"; exit 1; }
echo "--version: $version"
exe --help | grep -q -- '--replay FILE' || { echo "--help lists no --replay"; exit 1; }
status=0
said="$(exe --scale 9 2>&1)" || status=$?
[ "$status" = 2 ] || { echo "--scale 9: status $status"; exit 1; }
[[ "$said" == *'--scale takes a whole number from 1 to 8, not "9"'* ]] ||
  { echo "--scale 9 said: $said"; exit 1; }
echo "--scale 9: refused with status 2"
# An output named where a device or a folder stands is refused before the game starts.
for target in NUL "$(winpath "$wine_bin")"; do
  status=0
  said="$(exe --state "$target" 2>&1)" || status=$?
  [ "$status" = 2 ] && [[ "$said" == *"--state \"$target\": cannot write there: it is a "*", not a regular file"* ]] ||
    { echo "--state $target: status $status: $said"; exit 1; }
done
echo "--state where a device or a folder stands: refused with status 2"

# Room for the window's frame around twice 640x480.
XVFB_SCREEN=1600x1200x24 game_start -- --scale 2
reference question 0.05
shows question 60

play_start || { echo "the play screen did not come"; exit 1; }
press Right Right Right
ship_at 45
press s
xdotool type --delay 100 "Ann Lee"
press Return
saved="$appdata/AnnLee.sav"
save_appears "$saved"
[ "$(tail -c 2 "$saved" | od -An -tx1 | tr -d ' ')" = 0d0a ] || { echo "the line does not end in CR LF"; exit 1; }
[ "$(tr -cd ',' <"$saved" | wc -c)" = 18 ] || { echo "the line does not hold 19 values"; exit 1; }
fields="$(tr -d '\r' <"$saved" | awk -F, '{ print $10, $17, $18 }')"
[ "$fields" = '"Ann Lee" 45 460' ] || { echo "name, ship x and y saved: $fields"; exit 1; }
echo "saved: $(tr -d '\r' <"$saved")"

press Right Right Right Right
ship_at 85
press l
xdotool type --delay 100 "Ann Lee"
press Return
ship_at 45
echo "loaded: the ship is back at x=45"

# A name that would open a device is saved under a name Windows takes.
press s
xdotool type --delay 100 "Con"
press Return
save_appears "$appdata/_Con.sav"
echo "the name Con saved as _Con.sav"

# sized_to W H: true once the window is W x H (within 20 s).
sized_to() {
  wait_until 20 size_is "$1" "$2" && return 0
  echo "the window is $(window_size | tr ' ' x), expected ${1}x$2"
  return 1
}
size_is() { [ "$(window_size)" = "$1 $2" ]; }
banner_is() { snap && test "$(banner_yellow "$png")" "$1" "$2"; }
# The pause banner's yellow in the middle of the 1280x960 picture.
banner_yellow() { pixels_of "$1" "255,255,85" 320 120 480 420 | wc -l; }
# Waits (up to 20 s) for the banner's yellow in the picture's middle to be OP COUNT
# pixels (OP -gt or -lt); says WHY, and how many there were last, and fails when it
# never is.
banner_becomes() {
  wait_until 20 banner_is "$1" "$2" && return 0
  echo "$3: $(banner_yellow "$png") yellow pixels in the middle of the last picture"
  exit 1
}

press F11
sized_to 1600 1200
grep -q '^fullscreen = yes$' "$appdata/settings" || { echo "the full screen is not remembered"; exit 1; }
press F11
sized_to 1280 960
echo "F11: the full screen and back to the window"
press F10
banner_becomes -gt 3000 "no PAUSED banner after F10"
press F10
banner_becomes -lt 2000 "the PAUSED banner stays after F10 again"
echo "F10: the PAUSED banner over the picture, and gone again"

game_quit
grep -q "^scale = 2$" "$appdata/settings" || { echo "settings:"; cat "$appdata/settings"; exit 1; }
