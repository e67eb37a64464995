# shellcheck shell=bash
# A window manager for end-to-end tests of the real window. Source this file after
# lib/game.sh.
#   openbox_start   starts openbox with its own empty settings (none of a user's key
#                   bindings) on $DISPLAY and waits until it has named itself on the
#                   root window: call it from before_game. It ends with the X server.

openbox_start() {
  local i
  XDG_CONFIG_HOME="$work/wm" openbox --sm-disable >"$work/wm.txt" 2>&1 &
  for ((i = 0; i < 200; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  echo "the window manager did not start"
  cat "$work/wm.txt"
  exit 1
}
