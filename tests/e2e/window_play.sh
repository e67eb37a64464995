#!/usr/bin/env bash
# The real window under Xvfb: decline the instructions, steer the ship right with the
# arrow key and fire; the ship moves 10 pixels a press and the green shot climbs from
# one screenshot to the next. "q" ends the game with status 0.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/play_start.sh
source "$here/lib/play_start.sh"
need_tools Xvfb xdotool import xwd convert identify

game_start SDL_AUDIODRIVER=dummy
play_start || { echo "the play screen did not come"; exit 1; }

# The 640x480 picture as the window shows it: 4:3, scaled and centred. pw x ph is its
# size in window pixels, (ox, oy) its top left corner.
snap
read -r w h < <(identify -format '%w %h\n' "$png")
read -r ox oy pw ph < <(picture_rect "$w" "$h")

# Left end of the ship's wings (game row 459, 31 pixels of yellow), in game pixels.
wing_left() {
  local row=$((oy + (459 * ph + ph / 2) / 480))
  pixels_of "$1" "255,255,85" "$w" 1 0 "$row" | awk -v row="$row" '$2 == row { print $1 }' | sort -n |
    awk -v pw="$pw" -v ox="$ox" '
      BEGIN { prev = -2; bestlen = 0 }
      # the longest run of neighbouring yellow pixels is the wing line
      { if ($1 == prev + 1) { len++ } else { start = $1; len = 1 }
        if (len > bestlen) { bestlen = len; best = start }
        prev = $1 }
      END {
        if (bestlen < 31 * pw / 640 - 1) { print "none"; exit }
        print int((best - ox) * 640 / pw + 0.5)
      }'
}

# Top row of the green in the game columns 64..68, in game pixels.
shot_top() {
  local lo=$((ox + 64 * pw / 640)) hi=$((ox + 69 * pw / 640 - 1))
  pixels_of "$1" "85,255,85" $((hi - lo + 1)) "$h" "$lo" 0 |
    awk -v lo="$lo" -v hi="$hi" -v ph="$ph" -v oy="$oy" '
      $1 >= lo && $1 <= hi { if (min == "" || $2 < min) min = $2 }
      END { print (min == "" ? "none" : int((min - oy) * 480 / ph)) }'
}

left="$(wing_left "$png")"
[ "$left" = "0" ] || { echo "the ship's wings start at x=$left, expected 0 (ship at 15)"; exit 1; }

for _ in 1 2 3 4 5; do
  xdotool key Right
  sleep 0.1
done
# The keys wait in the type-ahead buffer while the game holds (an enemy shot, a hit).
wings_at_50() {
  snap
  left="$(wing_left "$png")"
  [ "$left" = "50" ]
}
wait_until 20 wings_at_50 || { echo "after five right arrows the wings start at x=$left, expected 50"; exit 1; }
echo "ship moved from x=15 to x=65"

# Screenshots first, reading them after: the shot crosses the screen in 1.5 s. A shot
# can meet the enemy on its way, or a loaded machine can grab too slowly to see it
# three times: then the shot is fired again once the first has left the screen.
shot_climbs() {
  local i p tops=()
  xdotool key space
  for i in 1 2 3; do
    sleep 0.1
    window_grab "$win" "$work/flight$i.xwd"
  done
  for i in 1 2 3; do tops+=("$(shot_top "$work/flight$i.xwd")"); done
  echo "shot tops in successive screenshots: ${tops[*]}"
  for i in 0 1 2; do
    [ "${tops[$i]}" != "none" ] || { echo "no green shot in screenshot $((i + 1))"; return 1; }
  done
  # A hit on the ship may hold the game for a moment, never push the shot back down.
  if [ "${tops[1]}" -gt "${tops[0]}" ] || [ "${tops[2]}" -gt "${tops[1]}" ] ||
    ! [ "${tops[2]}" -lt "${tops[0]}" ]; then
    echo "the shot does not climb"
    return 1
  fi
}
# The first shot has left the screen before the next is fired.
climbs_or_waits() { shot_climbs || { echo "firing again"; sleep 2; false; }; }
wait_until 60 climbs_or_waits || { echo "no shot was seen climbing within a minute"; exit 1; }

game_quit
