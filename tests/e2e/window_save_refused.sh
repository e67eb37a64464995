#!/usr/bin/env bash
# The real window under Xvfb, saving where no regular file stands under the name:
# - with Ann.sav a link to the player's letter, "s" and "Ann" leave the letter byte for
#   byte and the link as it was, and the row under the prompt says so as the headless
#   game says it (the game paused meanwhile, so that nothing draws over the row);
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

# The white text of the row under the prompt (game pixel rows 48 to 63) in FILE, into
# OUT.
message_row() {
  convert "$1" -crop 640x16+0+48 +repage -fill black +opaque white "$2"
}

# True while the window's row under the prompt shows the headless game's text. A star
# crossing the row may add or take a pixel or two.
row_matches() {
  seen_as "$work/seen.png" 640x480
  message_row "$work/seen.png" "$work/seen_row.png"
  diff="$(compare -metric AE "$work/seen_row.png" "$work/ref_row.png" null: 2>&1 || true)"
  [ "$diff" -le 4 ] 2>/dev/null
}

message_shown() {
  diff=""
  wait_until 30 row_matches && return 0
  echo "the row under the prompt: $diff pixels differ from the headless game's"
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
  message_row "$work/ref/link.png" "$work/ref_row.png"
}

game_start SDL_AUDIODRIVER=dummy
play_start || { echo "the play screen did not come"; exit 1; }
press s
xdotool type --delay 100 "Ann"
# Paused at once (F10 with Enter), the game holds the message still: play going on
# would draw the enemy over it while a busy machine takes its time to look.
xdotool key Return F10
paused_shown
message_shown || exit 1
press F10
[ "$(cat "$letter")" = "the player's own letter" ] || { echo "the letter changed"; exit 1; }
[ "$(readlink "$saves/Ann.sav")" = "$letter" ] || { echo "the link changed"; exit 1; }
[ "$(find "$saves" -mindepth 1 | wc -l)" = 1 ] || { echo "the save left files"; ls -la "$saves"; exit 1; }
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
