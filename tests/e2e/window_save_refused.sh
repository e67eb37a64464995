#!/usr/bin/env bash
# The real window under Xvfb, saving where no regular file stands under the name:
# - with Ann.sav a link to the player's letter, "s" and "Ann" leave the letter byte for
#   byte and the link as it was, and the row under the prompt says so as the headless
#   game says it (seen with the game paused at once, and saved again when the heart or
#   the enemy was over the row);
# - with Ann.sav a FIFO without a reader, the save ends at once and the game goes on:
#   a save as "Bo" is written, and "q" ends the game with status 0.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/play_start.sh
source "$here/lib/play_start.sh"
# shellcheck source=lib/screens.sh
source "$here/lib/screens.sh"
# shellcheck source=lib/moments.sh
source "$here/lib/moments.sh"
need_tools Xvfb xdotool import convert identify compare

press() { xdotool key --delay 100 "$@"; }

# The white text of FILE's rows of text (16 game pixels each) as OUT_00.png for the top
# row, OUT_01.png for the next and so on.
text_rows() {
  convert "$1" -fill black +opaque white -crop 640x16 +repage "${2}_%02d.png"
}

# The pixels of the row picture $1 that differ from those of $2.
row_diff() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# True when the window's row under the prompt shows the headless game's text. A star
# crossing the row may add or take a pixel or two. Each save prints its prompt a row
# below the last message, or on the second row once the status row has been drawn
# again: the prompt and the message are the two rows together most like the headless
# game's ($prompt the prompt's, counted from 0 at the top, and $diff the message's
# pixels that differ).
row_matches() {
  local p d m best=""
  seen_as "$work/seen.png" 640x480
  rm -f "$work"/seen_row_*.png
  text_rows "$work/seen.png" "$work/seen_row"
  for p in $(seq -w 0 28); do
    d="$(row_diff "$work/seen_row_$p.png" "$work/ref_row_02.png")"
    m="$(row_diff "$work/seen_row_$(printf %02d $((10#$p + 1))).png" "$work/ref_row_03.png")"
    if [ -z "$best" ] || [ $((d + m)) -lt "$best" ]; then best=$((d + m)) prompt=$p diff=$m; fi
  done
  [ "$diff" -le 4 ]
}

# Saves as "Ann" and pauses at once (F10 with Enter): the game holds the message still
# for a busy machine to take its time to look, where play going on would let the stars
# eat its pixels. True when the paused row shows the headless game's text; the game
# goes on after either way.
saved_and_seen() {
  press s
  xdotool type --delay 100 "Ann"
  xdotool key Return F10
  paused_shown
  if row_matches; then press F10 && return 0; fi
  press F10
  return 1
}

# The heart that play starts with falls across the prompt's rows, and the enemy may fly
# there: what was over the row when the game paused is not the message's, so the game
# is saved again, each save printing the message anew, until one paused picture shows
# it (for up to a minute).
message_shown() {
  diff="" prompt=00
  wait_until 60 saved_and_seen && return 0
  echo "the row under the prompt (text row $((10#$prompt + 2))), paused: $diff pixels differ from the headless game's"
  return 1
}

# Ann.sav a link to the player's letter, in the window's save folder and the headless
# game's.
before_game() {
  saves="$work/kestravondel"
  letter="$work/letter.txt"
  mkdir -p "$saves" "$work/ref"
  printf "the player's own letter\n" >"$letter"
  ln -s "$letter" "$saves/Ann.sav"
  ln -s "$letter" "$work/ref/Ann.sav"
  reference link 2.5 "0.1 n" "2 s" '2.1 "Ann"' "2.2 enter"
  text_rows "$work/ref/link.png" "$work/ref_row"
}

game_start SDL_AUDIODRIVER=dummy
play_start || { echo "the play screen did not come"; exit 1; }
message_shown || exit 1
[ "$(cat "$letter")" = "the player's own letter" ] || { echo "the letter changed"; exit 1; }
[ "$(readlink "$saves/Ann.sav")" = "$letter" ] || { echo "the link changed"; exit 1; }
# (games/ holds the player's table of games, this one's recording among them.)
[ "$(find "$saves" -mindepth 1 -not -path "$saves/games" -not -path "$saves/games/*" | wc -l)" = 1 ] ||
  { echo "the save left files"; ls -la "$saves"; exit 1; }
echo "a link at Ann.sav: nothing written, and the play screen says so"

rm "$saves/Ann.sav"
mkfifo "$saves/Ann.sav"
press s
xdotool type --delay 100 "Ann"
press Return
press s
xdotool type --delay 100 "Bo"
press Return
save_appears "$saves/Bo.sav"
[ -p "$saves/Ann.sav" ] || { echo "the FIFO is gone"; exit 1; }
echo "a FIFO at Ann.sav: the save ends at once, and a save as Bo is written after it"
game_quit
