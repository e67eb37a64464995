#!/usr/bin/env bash
# The real window under Xvfb with a window manager (openbox; a bare X server ignores
# fullscreen requests), on a 16:9 screen: F11 and then Alt+Enter each make the window
# cover the whole screen with the picture kept 4:3 between black bars at the sides, the
# ship where the scaled picture puts it; the same key again gives the window back at the
# size it had before. The game never sees those keys: the ship stays and no weapon
# label covers the status line. "q" ends the game with status 0.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/play_start.sh
source "$here/lib/play_start.sh"
# shellcheck source=lib/window_manager.sh
source "$here/lib/window_manager.sh"
need_tools Xvfb openbox xprop xdotool import convert identify

export XVFB_SCREEN=1920x1080x24
before_game() { openbox_start; }

window_place() {
  xdotool getwindowgeometry "$win" | awk '/Position/ { print $2 }'
}

# Waits (up to 30 s) for the window to be W x H, at X,Y when given.
size_becomes() {
  wait_until 30 size_is "$@" && return 0
  echo "the window is $(window_size | tr ' ' x) at $(window_place), expected ${1}x$2${3:+ at $3}"
  return 1
}

size_is() { [ "$(window_size)" = "$1 $2" ] && { [ $# -lt 3 ] || [ "$(window_place)" = "$3" ]; }; }

# Looks (until it holds: the picture follows a new size a frame later, a star may cross
# the wings) for the ship at x=45 in the window's picture, and, when the window is the
# whole screen, for black bars beside the 4:3 picture. Row 1 still begins with text
# (the status line or a message): a weapon label would have blanked it.

ship_in_place() {
  wait_until 20 ship_in_place_look && return 0
  echo "${w}x$h window, picture ${pw}x$ph at ($ox,$oy): ship at x=$x (expected 45)," \
    "bars $([ "$bars" = 0 ] && echo black || echo "not black"), row 1 $([ "$text" = 1 ] && echo kept || echo blanked)"
  return 1
}

ship_in_place_look() {
  sleep 0.3
  snap
  read -r w h < <(identify -format '%w %h\n' "$png")
  read -r ox oy pw ph < <(picture_rect "$w" "$h")
  x="$(ship_x "$png")"
  bars=0
  if ((ox > 2)); then
    bars="$(convert "$png" \( +clone -crop "$((ox - 1))x$h+0+0" \) \
      \( -clone 0 -crop "$((ox - 1))x$h+$((ox + pw + 1))+0" \) -delete 0 -append \
      -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)"
  fi
  text="$(convert "$png" -crop "$((56 * pw / 640))x$((16 * ph / 480))+$ox+$oy" \
    -format '%[fx:maxima.r>0.6 && maxima.g>0.6 && maxima.b>0.6]' info:)"
  if [ "$x" = 45 ] && [ "$bars" = 0 ] && [ "$text" = 1 ]; then
    echo "${w}x$h window: picture ${pw}x$ph at ($ox,$oy), ship at x=45, bars black, row 1 kept"
    return 0
  fi
  return 1
}

game_start SDL_AUDIODRIVER=dummy
play_start || { echo "the play screen did not come"; exit 1; }
for _ in 1 2 3; do
  xdotool key Right
  sleep 0.2
done

# A window of the player's own size, which leaving fullscreen must give back.
xdotool windowsize "$win" 1000 700
size_becomes 1000 700
ship_in_place || { echo "the ship is not in place in the window"; exit 1; }

for key in F11 alt+Return; do
  xdotool key "$key"
  size_becomes 1920 1080 0,0 || { echo "$key did not make the window cover the screen"; exit 1; }
  ship_in_place || { echo "the picture is not in place after $key"; exit 1; }
  xdotool key "$key"
  size_becomes 1000 700 || { echo "$key again did not give the window its size back"; exit 1; }
  ship_in_place || { echo "the picture is not in place after $key again"; exit 1; }
  echo "$key toggled fullscreen and back"
done

game_quit
