#!/usr/bin/env bash
# The real window under Xvfb, as a new player meets the game: the question on the
# text screen, "y", the title typed in red and pulsing toward yellow, a key, and the
# play screen with the ship's yellow at the bottom left. Prints how long the start took
# beside what its pauses add up to (from the headless runner, on the virtual clock).
set -euo pipefail
headless="${KESTRAV_HEADLESS_BIN:?}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
need_tools Xvfb xdotool import convert identify

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

# How long the typing of the title takes by its pauses: on the virtual clock, from the
# answer to the last tone before the silent pulse.
keys="$(mktemp -d)"
printf '0.5 y\n' >"$keys/keys"
(cd "$keys" && "$headless" --keys keys --until 30 --sound-log tones.txt)
typed_by="$(awk '{ last = $1 } END { printf "%.2f", last - 0.5 }' "$keys/tones.txt")"
rm -rf "$keys"

started="$(now)"
game_start SDL_AUDIODRIVER=dummy

# "count r g b" for every colour of a picture, or of the part WxH+X+Y of it.
colours() {
  local crop=()
  [ -n "${2:-}" ] && crop=(-crop "$2" +repage)
  convert "$1" "${crop[@]}" -format %c histogram:info:- |
    sed -nE 's/^ *([0-9]+): *\( *([0-9]+), *([0-9]+), *([0-9]+).*/\1 \2 \3 \4/p'
}

# How many pixels of the colour "r g b" a picture (or the part of it) holds.
count_of() {
  colours "$1" "${3:-}" | awk -v want="$2" '$2 " " $3 " " $4 == want { n += $1 } END { print n + 0 }'
}

# The title's colour: the green of its red-to-yellow ink (red full, no blue), the most
# common such colour of the picture; "none" without any.
title_green() {
  colours "$1" | awk '$2 == 255 && $4 == 0 && $1 > best { best = $1; green = $3 }
                      END { print (green == "" ? "none" : green) }'
}

# The question: white text, all of it in the top eighth of the window.
snap
read -r width height < <(identify -format '%w %h\n' "$png")
top="${width}x$((height / 8))+0+0"
below="${width}x$((height - height / 8))+0+$((height / 8))"
started="$EPOCHREALTIME"
while within "$started" 30; do
  [ "$(count_of "$png" "255 255 255" "$top")" -gt 0 ] && break
  sleep 0.1
  snap
done
[ "$(count_of "$png" "255 255 255" "$top")" -gt 0 ] || { echo "no question on the text screen"; exit 1; }
[ "$(count_of "$png" "255 255 255" "$below")" -eq 0 ] || { echo "text below the question's row"; exit 1; }
echo "question shown (white text on the top row)"

xdotool key --window "$win" y 2>/dev/null || xdotool key y
answered="$(now)"
answered_at="$EPOCHREALTIME"

# The title is typed in red; the pulse begins once the prompt has been typed.
green="none"
last_red="$answered"
while within "$answered_at" 60; do
  sleep 0.05
  taken="$(now)"
  snap
  green="$(title_green "$png")"
  [ "$green" != "none" ] && [ "$green" != "0" ] && break
  last_red="$taken"
done
pulsing="$taken"
[ "$green" != "none" ] && [ "$green" != "0" ] || { echo "the title never pulsed"; exit 1; }
# The typed title was red before the pulse.
seen_red=no
for ((i = 2; i < shot; i++)); do
  [ "$(title_green "$work/shot$i.png")" = "0" ] && seen_red=yes
done
[ "$seen_red" = yes ] || { echo "the title was never seen red while typed"; exit 1; }

greens=("$green")
for _ in 1 2 3 4; do
  sleep 0.07
  snap
  greens+=("$(title_green "$png")")
done
echo "title greens in successive screenshots of the pulse: ${greens[*]}"
distinct="$(printf '%s\n' "${greens[@]}" | grep -v none | sort -u | wc -l)"
[ "$distinct" -ge 2 ] || { echo "the title's colour did not change during the pulse"; exit 1; }

xdotool key space
pressed="$(now)"

# The fade runs without a pause; then the play screen with the ship at the bottom left.
ship=""
started="$EPOCHREALTIME"
while within "$started" 30; do
  sleep 0.05
  snap
  ship="$(count_of "$png" "255 255 85" "$((width / 4))x$((height / 4))+0+$((height * 3 / 4))")"
  [ "$ship" -gt 0 ] && break
done
in_play="$(now)"
[ "$ship" -gt 0 ] || { echo "no ship after the title"; exit 1; }
[ "$(title_green "$png")" = "none" ] || { echo "the title is still shown in play"; exit 1; }

echo "start to answer: $(elapsed "$started" "$answered") s (the window opening and its first screenshot)"
echo "answer to pulse: between $(elapsed "$answered" "$last_red") and $(elapsed "$answered" "$pulsing") s; the pauses say ${typed_by} s"
echo "key to play seen: $(elapsed "$pressed" "$in_play") s"
# A generous sanity bound only: the start is paced by its pauses, not by the machine.
awk -v seen="$(elapsed "$answered" "$pulsing")" -v want="$typed_by" \
  'BEGIN { exit !(seen < want + 5) }' ||
  { echo "the title took far longer than its pauses"; exit 1; }

game_quit
