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
# its light magenta ring. "none" when no such pixel shows (during a flash). The status
# row above the enemy's bounds (pixel rows 0..15) is left out: the green block of a
# typed message ("You've been hit!!") shows there.
enemy_box() {
  convert "$1" -sample '640x480!' txt:- | awk '
    $2 == "(0,0,170)" || $2 == "(0,170,0)" || $2 == "(255,85,255)" {
      split($1, at, /[,:]/)
      x = at[1]; y = at[2]
      if (y < 16) next
      if (n++ == 0) { l = r = x; t = b = y }
      if (x < l) l = x; if (x > r) r = x; if (y < t) t = y; if (y > b) b = y
    }
    END { if (n == 0) print "none"; else print l, t, r, b }'
}

# Four screenshots 0.7 s apart, more (for up to half a minute) while the enemy has not
# moved between at least two of them: a hit on the ship holds the game still for a
# moment.
boxes=()
moved=0
i=0
started="$EPOCHREALTIME"
enemy_seen() { snap && box="$(enemy_box "$png")" && [ "$box" != "none" ]; }
while within "$started" 30; do
  i=$((i + 1))
  box="none"
  wait_until 5 enemy_seen || { echo "no enemy in screenshot $i"; exit 1; }
  read -r l t r b <<<"$box"
  # One ship is at most 33 x 25 pixels, plus the one row or column it has just left,
  # which the next frame's ring clears.
  if [ $((r - l)) -gt 33 ] || [ $((b - t)) -gt 25 ] || [ $((r - l)) -lt 20 ]; then
    echo "screenshot $i: the enemy's colours cover $box, not one whole ship"
    exit 1
  fi
  boxes+=("$l")
  if [ "$i" -gt 1 ] && [ "$l" != "${boxes[$((i - 2))]}" ]; then moved=$((moved + 1)); fi
  [ "$i" -ge 4 ] && [ "$moved" -ge 2 ] && break
  sleep 0.7
done
echo "enemy left edges in successive screenshots: ${boxes[*]}"
[ "$moved" -ge 2 ] || { echo "the enemy does not weave"; exit 1; }

game_quit
