#!/usr/bin/env bash
# The real window under Xvfb: decline the instructions, steer the ship right with the
# arrow key and fire; the ship moves 10 pixels a press and the green shot climbs from
# one screenshot to the next. "q" ends the game with status 0.
set -euo pipefail
bin="${KESTRAV_BIN:?}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/xvfb.sh
source "$here/lib/xvfb.sh"
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done

work="$(mktemp -d)"
game=""
finish() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
  xvfb_stop
  rm -rf "$work"
}
xvfb_start
trap finish EXIT

SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work" "$bin" >"$work/out.txt" 2>&1 &
game=$!
win="$(window_wait "KESTRAVONDEL!" 15)" || { echo "no game window"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"

shot=0
snap() {  # snap: takes a screenshot, leaves its file name in $png
  shot=$((shot + 1))
  png="$work/shot$shot.png"
  window_shot "$win" "$png"
}

# The window shows the 640x480 play screen scaled to width x height; game rows and
# columns are found through the scale.
width=0
height=0

# Left end of the ship's wings (game row 459, 31 pixels of yellow), in game pixels.
wing_left() {
  local row=$(((459 * height + height / 2) / 480))
  pixels_of "$1" "255,255,85" | awk -v row="$row" '$2 == row { print $1 }' | sort -n |
    awk -v sx="$width" '
      # the longest run of neighbouring yellow pixels is the wing line
      { if ($1 == prev + 1) { len++ } else { start = $1; len = 1 }
        if (len > bestlen) { bestlen = len; best = start }
        prev = $1 }
      BEGIN { prev = -2; bestlen = 0 }
      END {
        if (bestlen < 31 * sx / 640 - 1) { print "none"; exit }
        print int(best * 640 / sx + 0.5)
      }'
}

# Top row of the green in the game columns 64..68, in game pixels.
shot_top() {
  pixels_of "$1" "85,255,85" |
    awk -v lo="$((64 * width / 640))" -v hi="$((69 * width / 640 - 1))" -v sy="$height" '
      $1 >= lo && $1 <= hi { if (min == "" || $2 < min) min = $2 }
      END { print (min == "" ? "none" : int(min * 480 / sy)) }'
}

xdotool key --window "$win" n 2>/dev/null || xdotool key n
sleep 1
snap
read -r width height < <(identify -format '%w %h\n' "$png")
left=""
for _ in $(seq 1 20); do
  left="$(wing_left "$png")"
  [ "$left" != "none" ] && break
  # The answer may have come before the window took keys: "n" again is harmless in play.
  xdotool key n
  sleep 0.3
  snap
done
[ "$left" = "0" ] || { echo "the ship's wings start at x=$left, expected 0 (ship at 15)"; exit 1; }

for _ in 1 2 3 4 5; do
  xdotool key Right
  sleep 0.1
done
sleep 0.5
snap
left="$(wing_left "$png")"
[ "$left" = "50" ] || { echo "after five right arrows the wings start at x=$left, expected 50"; exit 1; }
echo "ship moved from x=15 to x=65"

# The shot flies up the ship's column (x 65..66 of the game).
# Screenshots first, reading them after: the shot crosses the screen in 1.5 s.
xdotool key space
pngs=()
for _ in 1 2 3; do
  sleep 0.15
  snap
  pngs+=("$png")
done
tops=()
for p in "${pngs[@]}"; do tops+=("$(shot_top "$p")"); done
echo "shot tops in successive screenshots: ${tops[*]}"
for i in 0 1 2; do
  [ "${tops[$i]}" != "none" ] || { echo "no green shot in screenshot $((i + 1))"; exit 1; }
done
# A hit on the ship may hold the game for a moment, never push the shot back down.
if [ "${tops[1]}" -gt "${tops[0]}" ] || [ "${tops[2]}" -gt "${tops[1]}" ] ||
  ! [ "${tops[2]}" -lt "${tops[0]}" ]; then
  echo "the shot does not climb"
  exit 1
fi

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
