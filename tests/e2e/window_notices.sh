#!/usr/bin/env bash
# What the window says over the picture, never into the game's screen. F12 writes the
# screenshot into the pictures folder that user-dirs.dirs names (as xdg-user-dir
# reads it: over $XDG_PICTURES_DIR, "$HOME/..." taken as the home folder), prints
# where, and shows where in a box under the status row, which then goes. A
# replay shows its mark with its speed in the bottom right corner all the while it
# runs, and the screenshots F12 takes of it hold no mark. Escape ends a paused replay.
set -euo pipefail
# shellcheck source=lib/replay.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/replay.sh"

# The player's home, and the folders list in the game's config folder once it is made.
home="$files/home"
elsewhere="$files/elsewhere"
mkdir -p "$home" "$elsewhere"
folder="$home/My Pictures"
before_game() {
  mkdir -p "$work/config"
  # shellcheck disable=SC2016 # the file holds $HOME as the player's shell would
  printf '# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR="$HOME/Desktop"\nXDG_PICTURES_DIR="$HOME/My Pictures"\n' \
    >"$work/config/user-dirs.dirs"
}

# White pixels in the window's picture on the row of the notice box's top edge.
notice_edge() {
  local w h px py pw ph
  read -r w h < <(identify -format '%w %h\n' "$1")
  read -r px py pw ph < <(picture_rect "$w" "$h")
  pixels_of "$1" "255,255,255" "$pw" 1 "$px" "$((py + 20 * ph / 480))" | wc -l
}
# Pixels of the mark's light cyan letters in the picture's bottom right corner.
mark_letters() {
  local w h px py pw ph
  read -r w h < <(identify -format '%w %h\n' "$1")
  read -r px py pw ph < <(picture_rect "$w" "$h")
  pixels_of "$1" "85,255,255" "$((pw / 4))" "$((ph / 16))" "$((px + pw * 3 / 4))" "$((py + ph * 15 / 16))" | wc -l
}
# Waits up to 10 s for `CHECK` to hold of a fresh picture of the window.
picture_shows() { wait_until 10 snapped "$@"; }
snapped() { snap && "$@"; }
edge_long() { [ "$(notice_edge "$png")" -ge 600 ]; }
edge_gone() { [ "$(notice_edge "$png")" -lt 100 ]; }

game_start SDL_AUDIODRIVER=dummy HOME="$home" XDG_PICTURES_DIR="$elsewhere" -- \
  --record "$files/game.rec"
play_start || { echo "no play screen with the ship"; exit 1; }
xdotool key F12
picture_shows edge_long || { echo "F12: no notice box under the status row"; exit 1; }
shown_at="$(date +%s.%N)"
echo "F12: a notice box under the status row ($(notice_edge "$png") white pixels along its edge)"
saved="$(sed -n 's/^kestrav: screenshot written to //p' "$work/out.txt")"
case "$saved" in "$folder"/kestravondel-*.png) ;; *) echo "F12 wrote to \"$saved\""; cat "$work/out.txt"; exit 1 ;; esac
[ -f "$saved" ] || { echo "no file $saved"; exit 1; }
[ -z "$(ls -A "$elsewhere")" ] || { echo "the screenshot went to \$XDG_PICTURES_DIR too"; exit 1; }
echo "F12: $saved, in the folder user-dirs.dirs names"
[ "$(notice_edge "$saved")" -lt 100 ] || { echo "the notice is in the game's own screen"; exit 1; }
picture_shows edge_gone || { echo "the notice is still there 10 s after it showed"; exit 1; }
# How long it stays is the window's own clock's (a unit test holds it to two seconds);
# looks that a busy machine makes slow can only tell that it goes.
gone_after="$(awk -v a="$shown_at" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')"
echo "the notice went, seen gone $gone_after s after it was seen"
game_quit

game_launch SDL_AUDIODRIVER=dummy HOME="$home" -- --replay "$files/game.rec" --replay-speed 0.5
marked() { [ "$(mark_letters "$png")" -ge 50 ]; }
picture_shows marked || { echo "the replay shows no mark"; exit 1; }
echo "a replay at half speed: its mark in the bottom right corner ($(mark_letters "$png") letter pixels)"
xdotool key F10
sleep 0.5
picture_shows marked || { echo "the paused replay shows no mark"; exit 1; }
xdotool key F12
wait_until 20 grep -q "screenshot written to" "$work/out.txt" || true
saved="$(sed -n 's/^kestrav: screenshot written to //p' "$work/out.txt")"
[ -f "$saved" ] || { echo "F12 in the replay wrote no screenshot"; cat "$work/out.txt"; exit 1; }
[ "$(mark_letters "$saved")" -eq 0 ] || { echo "the mark is in the game's own screen"; exit 1; }
echo "F12 in the replay: the screenshot holds no mark"
xdotool key Escape
game_ends_within 3 "Escape in a paused replay" \
  "$(printf 'kestrav: screenshot written to %s\nkestrav: the replay was stopped before the end of its recording' "$saved")"
