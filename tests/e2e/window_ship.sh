#!/usr/bin/env bash
# The real window under Xvfb: it opens as the largest whole multiple of 640x480 that
# fits the desktop, shows the ship in its yellow where the first frame puts it (sprite
# top-left at (0, 440)), keeps the picture 4:3 with black bars in a window of another
# shape, and closing the window ends the game with status 0. It runs without a sound
# card.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/play_start.sh
source "$here/lib/play_start.sh"
need_tools Xvfb xdotool import convert
[ -x "$(dirname "${KESTRAV_BIN:?}")/close_window" ] ||
  { echo "SKIP: close_window was not built (no X11 library)"; exit 0; }

# On a 1280x1024 screen. No sound card at all (an audio driver that does not exist):
# the game runs silent.
game_start SDL_AUDIODRIVER=none

read -r w h < <(window_size)
[ "$w $h" = "1280 960" ] || { echo "the window opened at ${w}x${h}, expected 1280x960"; exit 1; }

# The ship's pixels, game coordinates: the barrel (columns 13..17 but the dark slit in
# 15) on rows 440..457 and the wings on row 459, all in yellow; black around them.
yellow_points() {
  for y in 441 450 457; do echo "13 $y"; echo "14 $y"; echo "16 $y"; echo "17 $y"; done
  for x in 0 5 10 15 20 25 30; do echo "$x 459"; done
}
black_points() {
  for y in 441 450 457; do echo "15 $y"; echo "12 $y"; echo "18 $y"; done
  echo "40 459"; echo "5 455"; echo "25 462"
}

# Counts the game points of a list whose screen pixels in the screenshot are not the
# wanted colour; the 640x480 picture lies at (ox, oy), pw by ph pixels, in the window.
# Only the corner with the ship is read.
misses() {  # misses PNG OX OY PW PH R,G,B POINTS_FILE
  local x0=$2 y0=$(($3 + 430 * $5 / 480)) cw=$((41 * $4 / 640)) ch=$((40 * $5 / 480))
  convert "$1" -crop "${cw}x${ch}+${x0}+${y0}" +repage -depth 8 txt:- |
    awk -v ox="$2" -v oy="$3" -v pw="$4" -v ph="$5" -v x0="$x0" -v y0="$y0" -v want="($6)" '
    FNR == NR { at[int(ox + ($1 + 0.5) * pw / 640) "," int(oy + ($2 + 0.5) * ph / 480)] = NR
                n = NR; next }
    { split($1, p, /[,:]/); k = (p[1] + x0) "," (p[2] + y0)
      if ((k in at) && $2 == want) good[at[k]] = 1 }
    END { m = 0; for (i = 1; i <= n; i++) if (!(i in good)) m++; print m }' "$7" -
}
yellow_points >"$work/yellow.txt"
black_points >"$work/black.txt"

check_ship() {  # check_ship OX OY PW PH: true when every ship pixel is where it belongs
  local y b
  snap
  y="$(misses "$png" "$@" "255,255,85" "$work/yellow.txt")"
  b="$(misses "$png" "$@" "0,0,0" "$work/black.txt")"
  echo "picture at ($1,$2) $3x$4: $y yellow and $b black pixels of the ship amiss"
  [ "$y" = 0 ] && [ "$b" = 0 ]
}
# A star may cross the ship's rectangle between two frames: looks until one shows it.
ship_shown() {  # ship_shown OX OY PW PH
  wait_until 20 ship_checked "$@" && { cat "$work/check.txt"; return 0; }
  cat "$work/check.txt"
  return 1
}
ship_checked() { check_ship "$@" >"$work/check.txt"; }
play_start || { echo "no play screen with the ship"; exit 1; }
ship_shown 0 0 1280 960 || { echo "the ship is not at its place in the 1280x960 window"; exit 1; }

# A wider window: the same picture, centred between black bars.
xdotool windowsize "$win" 1400 960
ship_shown 60 0 1280 960 || { echo "the ship is not at its place in the 1400x960 window"; exit 1; }
bars="$(convert "$png" -crop 60x960+0+0 -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)"
[ "$bars" = 0 ] || { echo "the bar left of the picture is not black"; exit 1; }

game_close
