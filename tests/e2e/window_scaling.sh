#!/usr/bin/env bash
# How the picture fills a 1600x1200 screen (two and a half times the game's pixels),
# on the full screen under a window manager:
#  - by default the picture covers the screen and the ship's wings (31 game pixels of
#    yellow on game row 459) are 77 or 78 pixels of yellow wide on the two rows the
#    game row covers whole, as 31 game pixels of 2.5 pixels each make;
#  - --whole-multiples draws the game's pixels twice as wide and tall, a 1280x960 picture
#    in the middle with black all around: the wings exactly 62 pixels of pure yellow on
#    each of their two rows, nothing blended, the border black; the choice is remembered for the next start.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/play_start.sh
source "$here/lib/play_start.sh"
# shellcheck source=lib/window_manager.sh
source "$here/lib/window_manager.sh"
need_tools Xvfb openbox xprop xdotool import convert identify

export XVFB_SCREEN=1600x1200x24
before_game() { openbox_start; }

# The yellow of the wings on each screen row from FIRST to LAST: "row pure near" with the
# pixels of exactly (255,255,85) and those near it.
wing_rows() {
  convert "$png" -crop "1600x$(($2 - $1 + 1))+0+$1" +repage -depth 8 txt:- |
    awk -F '[,:() ]+' -v top="$1" '
      NR > 1 {
        row = $2 + top
        if ($3 == 255 && $4 == 255 && $5 == 85) pure[row]++
        else if ($3 >= 200 && $4 >= 200 && $5 <= 140) near[row]++
        seen[row] = 1
      }
      END { for (r in seen) print r, pure[r] + 0, near[r] + 0 }' | sort -n
}

# Waits for a picture of the window covering the screen.
full_screen() { [ "$(window_size)" = "1600 1200" ]; }
full_screen_shot() {
  if wait_until 30 full_screen; then
    sleep 0.5
    snap
    return 0
  fi
  echo "the window is $(window_size | tr ' ' x), not the whole 1600x1200 screen"
  exit 1
}

game_start SDL_AUDIODRIVER=dummy -- --fullscreen
play_start || { echo "the play screen did not come"; exit 1; }
full_screen_shot
# Game row 459 lies on screen rows 1147.5 to 1150: rows 1147 to 1150.
widest=0
while read -r row pure near; do
  echo "fitted: row $row, $pure pure and $near blended yellow pixels"
  ((pure + near > widest)) && widest=$((pure + near))
done < <(wing_rows 1146 1151)
((widest >= 76 && widest <= 79)) ||
  { echo "fitted: the wings are $widest pixels wide, wanted 77 or 78 (31 x 2.5)"; exit 1; }
game_quit

game_launch SDL_AUDIODRIVER=dummy -- --fullscreen --whole-multiples
# The play screen: the wing's pixel (15, 459) at (160 + 31, 120 + 919) in yellow.
started="$EPOCHREALTIME"
while :; do
  within "$started" 60 || { echo "the play screen did not come with --whole-multiples"; exit 1; }
  xdotool type n
  sleep 0.5
  window_shot "$win" "$work/play.png" 2>/dev/null || continue
  [ "$(convert "$work/play.png" -crop 1x1+191+1039 -depth 8 txt:- | awk 'NR == 2 { print $2 }')" = \
    "(255,255,85)" ] && break
done
full_screen_shot
# Game row 459 doubled: screen rows 120 + 918 and 120 + 919.
while read -r row pure near; do
  echo "whole multiples: row $row, $pure pure and $near blended yellow pixels"
  [ "$pure" = 62 ] && [ "$near" = 0 ] ||
    { echo "whole multiples: row $row should hold the wings' 62 pure yellow pixels"; exit 1; }
done < <(wing_rows 1038 1039)
border="$(convert "$png" \( +clone -crop 1600x120+0+0 +repage \) \
  \( -clone 0 -crop 1600x120+0+1080 +repage \) \( -clone 0 -crop 160x960+0+120 +repage \) \
  \( -clone 0 -crop 160x960+1440+120 +repage \) -delete 0 -background black -append \
  -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)"
[ "$border" = 0 ] || { echo "whole multiples: the border around the picture is not black"; exit 1; }
echo "whole multiples: a 1280x960 picture in a black border"
game_quit
grep -qx "whole_multiples = yes" "$work/config/kestravondel/settings" ||
  { echo "whole multiples are not remembered:"; cat "$work/config/kestravondel/settings"; exit 1; }
echo "whole multiples remembered"
