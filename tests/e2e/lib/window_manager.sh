# shellcheck shell=bash
# A window manager for end-to-end tests of the real window. Source this file after
# lib/game.sh.
#   openbox_start   starts openbox with its own empty settings (none of a user's key
#                   bindings) on $DISPLAY and waits until it has named itself on the
#                   root window: call it from before_game. It ends with the X server.

wm_named() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

openbox_start() {
  XDG_CONFIG_HOME="$work/wm" openbox --sm-disable >"$work/wm.txt" 2>&1 &
  wait_until 30 wm_named && return 0
  echo "the window manager did not start"
  cat "$work/wm.txt"
  exit 1
}
