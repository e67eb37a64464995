#!/usr/bin/env bash
# The window starts wholly on the desktop, under a window manager on a 1600x1200
# screen: `--scale 8` (5120x3840) is lowered to the largest whole multiple that fits,
# 1280x960, with one line saying so, and so is the remembered scale 8 at the next,
# plain start, without a word (the scale stays remembered as asked); a window of the largest size that fits is what a start without any scale
# opens. The window's class is the one the menu entry names.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/window_manager.sh
source "$here/lib/window_manager.sh"
need_tools Xvfb openbox xprop xdotool xwininfo

export XVFB_SCREEN=1600x1200x24
before_game() { openbox_start; }

# Checks the window is W x H and wholly on the screen, its frame included.
wholly_on_screen() {
  local x y w h fx fy fw fh frame parent root started="$EPOCHREALTIME"
  root="$(xwininfo -root | awk '/Window id/ { print $4 }')"
  while within "$started" 20; do
    read -r x y w h < <(xwininfo -id "$win" | awk '
      /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
      /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    # The window manager's frame around it: its ancestor just below the root.
    frame="$win"
    while parent="$(xwininfo -children -id "$frame" | awk '/Parent window id/ { print $4 }')" &&
      [ "$parent" != "$root" ]; do
      frame="$parent"
    done
    read -r fx fy fw fh < <(xwininfo -id "$frame" | awk '
      /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
      /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    if [ "$w" = "$1" ] && [ "$h" = "$2" ] && ((fx >= 0 && fy >= 0 && fx + fw <= 1600 && fy + fh <= 1200)); then
      echo "$3: a ${w}x$h window at ($x,$y), its frame ${fw}x$fh at ($fx,$fy): wholly on the 1600x1200 screen"
      return 0
    fi
    sleep 0.1
  done
  echo "$3: a ${w}x$h window at ($x,$y), its frame ${fw}x$fh at ($fx,$fy); expected ${1}x$2 wholly on the 1600x1200 screen"
  exit 1
}

lowered="kestrav: a window of scale 8 (5120x3840) does not fit the desktop (1600x1200): opening it at 1280x960"
said() {
  [ "$(grep -v "no sound device" "$work/out.txt")" = "$1" ] ||
    { echo "$2: the game printed"; cat "$work/out.txt"; exit 1; }
}

game_start SDL_AUDIODRIVER=dummy -- --scale 8
wholly_on_screen 1280 960 "--scale 8"
entry="$(sed -n 's/^StartupWMClass=//p' "${KESTRAV_SOURCE_DIR:?}/packaging/kestravondel.desktop.in")"
class="$(xprop -id "$win" WM_CLASS)"
[ -n "$entry" ] && [ "$class" = "WM_CLASS(STRING) = \"$entry\", \"$entry\"" ] ||
  { echo "the window's class is $class, the menu entry names \"$entry\""; exit 1; }
echo "the window's class is \"$entry\", as the menu entry names it"
game_close
said "$lowered" "--scale 8"
grep -q "^scale = 8$" "$work/config/kestravondel/settings" ||
  { echo "--scale 8 was not remembered"; cat "$work/config/kestravondel/settings"; exit 1; }

game_launch SDL_AUDIODRIVER=dummy
wholly_on_screen 1280 960 "the remembered scale 8"
game_close
said "" "the remembered scale 8"
grep -q "^scale = 8$" "$work/config/kestravondel/settings" ||
  { echo "the scale 8 is no longer remembered as asked"; cat "$work/config/kestravondel/settings"; exit 1; }

rm "$work/config/kestravondel/settings"
game_launch SDL_AUDIODRIVER=dummy
wholly_on_screen 1280 960 "no scale"
game_close
said "" "no scale"
