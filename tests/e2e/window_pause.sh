#!/usr/bin/env bash
# The window's own keys in play, under Xvfb. Pause stops the game: the "PAUSED" banner
# (yellow letters in a black box) is laid over the picture, and two screenshots a
# second apart are equal while the enemy would have moved; F10 resumes it and the
# picture moves again. F12 writes a PNG of the game's own screen (640x480) into
# $XDG_PICTURES_DIR and says where; its pixels are the window's picture scaled back.
# None of these keys reaches the game: no weapon label covers the status line.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/play_start.sh
source "$here/lib/play_start.sh"
need_tools Xvfb xdotool import convert compare identify

pictures="$(mktemp -d)"
also_remove "$pictures"
game_start SDL_AUDIODRIVER=dummy XDG_PICTURES_DIR="$pictures"
play_start || { echo "no play screen with the ship"; exit 1; }
read -r w h < <(window_size)
read -r px py pw ph < <(picture_rect "$w" "$h")
centre="$((pw / 4))x$((ph / 8))+$((px + pw * 3 / 8))+$((py + ph * 7 / 16))"

# The number of the banner's yellow pixels in the middle of the picture (4640 in this
# 1280x960 window; a yellow flash of the enemy passing there has less than 2000).
# shellcheck disable=SC2086 # the part's width, height, x and y are four words
banner_yellow() { pixels_of "$1" "255,255,85" ${centre//[x+]/ } | wc -l; }
differ() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]; }

banner_seen() { snap && [ "$(banner_yellow "$png")" -gt 3000 ]; }
xdotool key Pause
wait_until 20 banner_seen ||
  { echo "no PAUSED banner after Pause: $(banner_yellow "$png") yellow pixels in its middle"; exit 1; }
echo "Pause: the banner is over the picture ($(banner_yellow "$png") yellow pixels in its middle)"
first="$png"
sleep 1
snap
differ "$first" "$png" && { echo "the picture changed while paused"; exit 1; }
echo "paused: two screenshots a second apart are equal"

xdotool key F12
wait_until 20 grep -q "screenshot written to" "$work/out.txt" || true
saved="$(sed -n 's/^kestrav: screenshot written to //p' "$work/out.txt")"
[ -n "$saved" ] && [ -f "$saved" ] || { echo "F12 wrote no screenshot:"; cat "$work/out.txt"; exit 1; }
case "$saved" in "$pictures"/*.png) ;; *) echo "the screenshot went to $saved"; exit 1 ;; esac
[ "$(identify -format '%wx%h' "$saved")" = "640x480" ] || { echo "the screenshot is not 640x480"; exit 1; }
# The game's own screen: the window's picture (the banner is the window's, not the
# game's) scaled back to 640x480 holds the same pixels outside the banner.
convert "$first" -crop "${pw}x$ph+$px+$py" +repage -filter point -resize 640x480! \
  -fill black -draw "rectangle 256 200 383 279" "$work/window_back.png"
convert "$saved" -fill black -draw "rectangle 256 200 383 279" "$work/saved_masked.png"
off="$(compare -metric AE "$work/window_back.png" "$work/saved_masked.png" null: 2>&1 || true)"
[ "$off" = "0" ] || { echo "the screenshot differs from the window's picture in $off pixels"; exit 1; }
echo "F12: $saved, 640x480, the window's picture pixel for pixel"

xdotool key F10
moved() { snap && [ "$(banner_yellow "$png")" -lt 3000 ] && differ "$first" "$png"; }
wait_until 20 moved ||
  { echo "the game did not go on after F10 ($(banner_yellow "$png") yellow pixels in the middle)"; exit 1; }
prev="$png"
sleep 0.3
snap
differ "$prev" "$png" || { echo "the game stands still after F10"; exit 1; }
echo "F10: the banner is gone and the game goes on"

# None of the keys reached the game: the status line shows no weapon label.
convert "$png" -crop "${pw}x$((ph / 30))+$px+$py" +repage -format %c histogram:info:- |
  grep -q "(255,255,85)" && { echo "a weapon label appeared on the status line"; exit 1; }
game_quit
