# shellcheck shell=bash
# Waiting for a moment of the game in the window $win, as the picture shows it. Source
# this file after lib/game.sh. Each fails the test when the moment has not come within
# a minute, saying what the last picture showed instead.
#   title_shown     the title's letters in red (the question answered "y")
#   title_pulsing   after title_shown: the red gone, the title's colours pulsing
#   paused_shown    the PAUSED banner over the middle of the picture
#   full_screen     the window as large as the X screen

red_seen() { snap && [ -n "$(pixels_of "$png" "255,0,0" | head -n 1)" ]; }
red_gone() { snap && [ -z "$(pixels_of "$png" "255,0,0" | head -n 1)" ]; }
red_pixels() { pixels_of "$png" "255,0,0" | wc -l; }
banner_seen() { snap && [ "$(middle_yellow)" -gt 1000 ]; }
screen_sized() { [ "$(window_size)" = "$(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')" ]; }

title_shown() { wait_until 60 red_seen || { echo "the title did not come: no red in the last picture"; exit 1; }; }
title_pulsing() {
  wait_until 60 red_gone || { echo "the title did not pulse: $(red_pixels) red pixels in the last picture"; exit 1; }
}
paused_shown() {
  wait_until 60 banner_seen && return 0
  echo "no PAUSED banner: $(middle_yellow) of its yellow pixels in the middle of the last picture, 1000 or fewer"
  exit 1
}
full_screen() { wait_until 60 screen_sized || { echo "the window is $(window_size | tr ' ' x), not the screen"; exit 1; }; }
