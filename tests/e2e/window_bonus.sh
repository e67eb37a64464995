#!/usr/bin/env bash
# The bonus level in the real window under Xvfb, reached through cheat mode: the
# banner's colours cycle, the countdown ticks once a second, and a shot is seen flying
# up the screen; "q" in the countdown ends the game with status 0.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
need_tools Xvfb xdotool import convert identify

game_start SDL_AUDIODRIVER=dummy
snap
read -r w h < <(identify -format '%w %h\n' "$png")
read -r ox oy pw ph < <(picture_rect "$w" "$h")

# The picture's game pixels (X, Y)-(X2, Y2) of the 640x480 play screen as text: one
# "x,y colour" per window pixel, from the window picture FILE.
region() {
  local x1=$((ox + $2 * pw / 640)) y1=$((oy + $3 * ph / 480))
  local x2=$((ox + ($4 + 1) * pw / 640)) y2=$((oy + ($5 + 1) * ph / 480))
  convert "$1" -crop "$((x2 - x1))x$((y2 - y1))+$x1+$y1" +repage -depth 8 txt:- |
    awk -v x1="$x1" -v y1="$y1" 'NR > 1 { split($1, at, /[,:]/); print at[1] + x1, at[2] + y1, $2 }'
}

# True when COLOUR shows in the game pixels X1 Y1 X2 Y2 of a new picture.
shows() {
  local colour="$1"
  shift
  snap
  [ "$(region "$png" "$@" | awk -v want="($colour)" '$3 == want { n++ } END { print n + 0 }')" -gt 0 ]
}

# Waits up to SECONDS for COLOUR in the region.
wait_for() {
  local seconds="$1" i
  shift
  for ((i = 0; i < seconds * 2; i++)); do
    shows "$@" && return 0
    sleep 0.5
  done
  return 1
}

# "y", typed again only if it was typed before the question was asked: the title
# comes in red (the screen's colour 255 begins at red 63) around row 7.
for ((i = 0; ; i++)); do
  [ "$i" -lt 6 ] || { echo "the title did not come"; exit 1; }
  xdotool key y
  wait_for 5 "255,0,0" 170 110 390 140 && break
done
# The cheat key ends the title's pulse; the cheat screen's white text stands on row 1.
xdotool key x
wait_for 60 "255,255,255" 0 0 191 15 || { echo "the cheat screen did not come"; exit 1; }
xdotool key space
sleep 1
xdotool key b

# The banner: "BONUS!" on rows 1 to 3, each row's colour stepping on.
ink_of_row1() {
  region "$1" 0 0 47 15 | awk '$3 != "(0,0,0)" { n[$3]++ } END { for (c in n) if (n[c] > best) { best = n[c]; ink = c } print ink }'
}
# Pictures as fast as they come until three colours were seen or the banner is over
# (its 10001 steps last about 3 s; a busy machine takes fewer pictures in that time).
inks=()
distinct=0
for _ in $(seq 12); do
  snap
  inks+=("$(ink_of_row1 "$png")")
  distinct="$(printf '%s\n' "${inks[@]}" | grep -v '^$' | sort -u | wc -l)"
  [ "$distinct" -ge 3 ] && break
done
[ "$distinct" -ge 3 ] || { echo "the banner's colours did not cycle: ${inks[*]}"; exit 1; }
echo "the banner showed $distinct colours in ${#inks[@]} pictures"

# The instructions (white on row 4) wait for a key; then the countdown runs, "Time
# left:" in white on row 2.
wait_for 20 "255,255,255" 0 48 79 63 || { echo "the instructions did not come"; exit 1; }
xdotool key space
wait_for 10 "255,255,255" 0 16 79 31 || { echo "the countdown did not start"; exit 1; }
# "Time left:" and its number on row 2: the number's cells change once a second.
snap
first="$(region "$png" 80 16 103 31 | md5sum)"
sleep 1.2
snap
second="$(region "$png" 80 16 103 31 | md5sum)"
[ "$first" != "$second" ] || { echo "the countdown did not tick"; exit 1; }
echo "the countdown ticked"

# A shot from the ship at x 20: its green climbs the screen, seen at different heights.
# A shot crosses the screen in about 0.3 s, which a busy machine's pictures may miss, so
# shots are fired again until two heights were seen (there are about 9 s left).
heights=()
seen=0
for _ in $(seq 8); do
  xdotool key space
  for _ in 1 2 3; do
    snap
    top="$(region "$png" 18 20 22 439 |
      awk '$3 == "(85,255,85)" && (min == "" || $2 < min) { min = $2 } END { print min }')"
    [ -n "$top" ] && heights+=("$top")
  done
  seen="$(printf '%s\n' "${heights[@]}" | sort -u | grep -c . || true)"
  [ "$seen" -ge 2 ] && break
done
[ "$seen" -ge 2 ] || { echo "no shot was seen flying (heights: ${heights[*]:-none})"; exit 1; }
echo "the shot was seen at $seen heights"

xdotool key q
game_ended "\"q\" in the bonus level"
