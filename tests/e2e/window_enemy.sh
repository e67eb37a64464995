#!/usr/bin/env bash
# The real window under Xvfb: after the instructions question the enemy weaves across
# the play screen. In every screenshot its colours make up one whole ship (no smear
# of old edges), and from one screenshot to the next it has moved sideways.
set -euo pipefail
bin="${KESTRAV_BIN:?}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/xvfb.sh
source "$here/lib/xvfb.sh"
for tool in Xvfb xdotool import convert identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done

work="$(mktemp -d)"
game=""
finish() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
  xvfb_stop
  [ -n "${KEEP_SHOTS:-}" ] && cp -r "$work" /tmp/window_enemy_keep
  rm -rf "$work"
}
xvfb_start
trap finish EXIT

SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work" "$bin" >"$work/out.txt" 2>&1 &
game=$!
win="$(window_wait "KESTRAVONDEL!" 15)" || { echo "no game window"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key --window "$win" n 2>/dev/null || xdotool key n
sleep 1.5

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
    window_shot "$win" "$work/enemy$i.png"
    box="$(enemy_box "$work/enemy$i.png")"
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

xdotool key q
status=0
for _ in $(seq 1 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/out.txt"; exit 1; }
echo "quit with status 0"
