#!/usr/bin/env bash
# The real window under Xvfb: after the instructions question the enemy weaves across
# the play screen. In every screenshot its colours make up one whole ship (no smear
# of old edges), and from one screenshot to the next it has moved sideways.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/play_start.sh
source "$here/lib/play_start.sh"
need_tools Xvfb xdotool import convert identify

game_start SDL_AUDIODRIVER=dummy
play_start || { echo "the play screen did not come"; exit 1; }

# The enemy's box in game pixels, "left top right bottom", from the colours only it
# shows: the blue hull of look A (and the centre of look B), look B's green plate and
# its light magenta ring. "none" when no such pixel shows (during a flash).
enemy_box() {
  convert "$1" -sample '640x480!' txt:- | awk '
    $2 == "(0,0,170)" || $2 == "(0,170,0)" || $2 == "(255,85,255)" {
      split($1, at, /[,:]/)
      x = at[1]; y = at[2]
      if (n++ == 0) { l = r = x; t = b = y }
      if (x < l) l = x; if (x > r) r = x; if (y < t) t = y; if (y > b) b = y
    }
    END { if (n == 0) print "none"; else print l, t, r, b }'
}

boxes=()
for i in 1 2 3 4; do
  box="none"
  for _ in 1 2 3 4 5; do
    snap
    box="$(enemy_box "$png")"
    [ "$box" != "none" ] && break
    sleep 0.1
  done
  [ "$box" != "none" ] || { echo "no enemy in screenshot $i"; exit 1; }
  read -r l t r b <<<"$box"
  # One ship is at most 33 x 25 pixels, plus the one row or column it has just left,
  # which the next frame's ring clears.
  if [ $((r - l)) -gt 33 ] || [ $((b - t)) -gt 25 ] || [ $((r - l)) -lt 20 ]; then
    echo "screenshot $i: the enemy's colours cover $box, not one whole ship"
    exit 1
  fi
  boxes+=("$l")
  sleep 0.7
done
echo "enemy left edges in successive screenshots: ${boxes[*]}"
moved=0
for i in 1 2 3; do [ "${boxes[$i]}" != "${boxes[$((i - 1))]}" ] && moved=$((moved + 1)); done
[ "$moved" -ge 2 ] || { echo "the enemy does not weave"; exit 1; }

game_quit
