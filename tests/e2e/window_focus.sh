#!/usr/bin/env bash
# Another window given the focus pauses the game, under a window manager: the
# picture stands still under the PAUSED banner while the other window has it, and
# moves again once the game's window has it back. With "pause_unfocused = no" in the
# settings the game plays on beside the other window.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/play_start.sh
source "$here/lib/play_start.sh"
# shellcheck source=lib/window_manager.sh
source "$here/lib/window_manager.sh"
need_tools Xvfb openbox xprop xdotool xmessage import convert compare

before_game() { openbox_start; }
other=""
other_pid=""
stop_all() {
  if [ -n "$other_pid" ]; then kill "$other_pid" 2>/dev/null || true; fi
  game_cleanup
}

differ() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]; }
# Yellow pixels of the banner in the middle of the picture.
banner() { convert "$1" -gravity center -crop 25%x12%+0+0 +repage txt:- | grep -c "#FFFF55" || true; }

# Opens another window and gives it the focus.
focus_elsewhere() {
  if [ -z "$other" ]; then
    xmessage -geometry 300x80+0+0 -name other "another program" 2>/dev/null &
    other_pid=$!
    other="$(window_wait "other" 20)" || other="$(xdotool search --class Xmessage | head -n 1)"
    [ -n "$other" ] || { echo "the other window did not open"; exit 1; }
  fi
  xdotool windowactivate --sync "$other"
}

# Waits up to 20 s for two pictures 0.6 s apart to be equal (STILL) or to differ.
picture_is() {
  local first started="$EPOCHREALTIME"
  while within "$started" 20; do
    snap
    first="$png"
    sleep 0.6
    snap
    if [ "$1" = still ] && ! differ "$first" "$png"; then return 0; fi
    if [ "$1" = moving ] && differ "$first" "$png"; then return 0; fi
  done
  return 1
}

game_start SDL_AUDIODRIVER=dummy
trap stop_all EXIT
play_start || { echo "no play screen with the ship"; exit 1; }
focus_elsewhere
picture_is still || { echo "the game plays on while another window has the focus"; exit 1; }
[ "$(banner "$png")" -gt 1000 ] || { echo "no PAUSED banner while another window has the focus"; exit 1; }
echo "another window focused: the picture stands still under the banner"
xdotool windowactivate --sync "$win"
picture_is moving || { echo "the game did not go on with the focus back"; exit 1; }
[ "$(banner "$png")" -lt 1000 ] || { echo "the banner stays with the focus back"; exit 1; }
echo "the focus back: the banner is gone and the game goes on"
game_quit

settings="$work/config/kestravondel/settings"
sed -i 's/^pause_unfocused = yes$/pause_unfocused = no/' "$settings"
grep -q "^pause_unfocused = no$" "$settings" || { echo "no setting to turn off"; cat "$settings"; exit 1; }
game_launch SDL_AUDIODRIVER=dummy
play_start || { echo "no play screen with the ship"; exit 1; }
focus_elsewhere
sleep 0.5
picture_is moving || { echo "with pause_unfocused = no the game stood still"; exit 1; }
echo "pause_unfocused = no: the game plays on while another window has the focus"
xdotool windowactivate --sync "$win"
game_quit
