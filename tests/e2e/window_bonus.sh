#!/usr/bin/env bash
# The bonus level in the real window under Xvfb, reached through cheat mode: the
# banner's colours cycle, the countdown ticks once a second, and a shot is seen flying
# up the screen; "q" in the countdown ends the game with status 0.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/screens.sh
source "$here/lib/screens.sh"
need_tools Xvfb xdotool import convert identify compare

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
colour_shows() {
  local colour="$1"
  shift
  snap
  [ "$(region "$png" "$@" | awk -v want="($colour)" '$3 == want { n++ } END { print n + 0 }')" -gt 0 ]
}

# Waits up to SECONDS for COLOUR in the region.
wait_for() {
  local seconds="$1"
  shift
  wait_until "$seconds" colour_shows "$@"
}

reference question 0.05
reference cheat 10 "0.1 y" "9 x"
# "y" once the question is asked (it drops keys typed before): the title comes in red
# (the screen's colour 255 begins at red 63) around row 7.
shows question 60 || { echo "the question did not come"; exit 1; }
xdotool key y
wait_for 60 "255,0,0" 170 110 390 140 || { echo "the title did not come"; exit 1; }
# The cheat key ends the title's pulse; the cheat screen waits for a key, and "b" is
# pressed once the play screen has taken its place.
xdotool key x
shows cheat 60 || { echo "the cheat screen did not come"; exit 1; }
xdotool key space
gone cheat 60 || { echo "the cheat screen stays after a key"; exit 1; }
xdotool key b

# The banner: "BONUS!" on rows 1 to 3, each row's colour stepping on.
ink_of_row1() {
  region "$1" 0 0 47 15 | awk '$3 != "(0,0,0)" { n[$3]++ } END { for (c in n) if (n[c] > best) { best = n[c]; ink = c } print ink }'
}
# Once the banner shows (row 1 in a colour of the banner's, never the status line's
# white), pictures as fast as they come until three colours were seen or the banner is
# over: the instructions below it (white on row 4) show.
instructions_shown() { colour_shows "255,255,255" 0 48 79 63; }
banner_up() {
  snap && row1_ink="$(ink_of_row1 "$png")" && [ -n "$row1_ink" ] && [ "$row1_ink" != "(255,255,255)" ]
}
wait_until 60 banner_up || { echo "the banner did not come after \"b\": row 1's ink is ${row1_ink:-none}"; exit 1; }
inks=("$(ink_of_row1 "$png")")
distinct=1
until [ "$distinct" -ge 3 ]; do
  snap
  inks+=("$(ink_of_row1 "$png")")
  distinct="$(printf '%s\n' "${inks[@]}" | grep -v '^$' | sort -u | wc -l)"
  [ "$(region "$png" 0 48 79 63 | grep -c '(255,255,255)' || true)" -eq 0 ] || break
done
[ "$distinct" -ge 3 ] || { echo "the banner's colours did not cycle: ${inks[*]}"; exit 1; }
echo "the banner showed $distinct colours in ${#inks[@]} pictures"

# The instructions (white on row 4) wait for a key; then the countdown runs, "Time
# left:" in white on row 2.
wait_until 60 instructions_shown || { echo "the instructions did not come"; exit 1; }
xdotool key space
wait_for 30 "255,255,255" 0 16 79 31 || { echo "the countdown did not start"; exit 1; }
# "Time left:" and its number on row 2: the number's cells change once a second.
snap
first="$(region "$png" 80 16 103 31 | md5sum)"
number_changed() { snap && [ "$(region "$png" 80 16 103 31 | md5sum)" != "$first" ]; }
wait_until 20 number_changed || { echo "the countdown did not tick"; exit 1; }
echo "the countdown ticked"

# A shot from the ship at x 20: its green climbs the screen, seen at different heights.
# A shot crosses the screen in about 0.3 s, which a busy machine's pictures may miss, so
# shots are fired again until two heights were seen, while the countdown runs ("Time
# left:" on row 2).
heights=()
seen=0
while colour_shows "255,255,255" 0 16 79 31; do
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
