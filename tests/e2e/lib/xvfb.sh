# shellcheck shell=bash
# Helpers for end-to-end tests of the real window under Xvfb. Source this file (it
# sources wait.sh).
#   xvfb_start            starts a private X server and exports DISPLAY (tries again
#                         when a busy machine is slow to start it); its screen is
#                         $XVFB_SCREEN when set (default 1280x1024x24); with XVFB_TCP=1
#                         the clients reach it over TCP on this machine, as they
#                         would another machine's display
#   xvfb_stop             stops it (installed as an EXIT trap by xvfb_start)
#   window_wait NAME [S]  prints the id of the first window called NAME, within S seconds
#   window_shot ID FILE   writes the window's contents as a PNG
#   window_grab ID FILE   the same as a raw X window dump, fast enough for several
#                         pictures a tenth of a second apart (read it like a PNG)
#   pixels_of FILE RGB [W H X Y]
#                         prints "x y" for every pixel of colour RGB ("85,255,85"), of
#                         the whole picture or only of its part W x H at (X, Y)
# The X server needs no free display number of its own: Xvfb picks one. It keeps its
# state (Num Lock, the key repeat) when its last client goes, instead of starting over.

# shellcheck source=wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

XVFB_PID=""

xvfb_stop() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}

xvfb_start() {
  local fifo display listen=(-nolisten tcp) host=""
  [ "${XVFB_TCP:-}" = 1 ] && listen=(-listen tcp) && host=127.0.0.1
  for _ in 1 2 3; do
    fifo="$(mktemp -u)"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" "${listen[@]}" -noreset 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    trap xvfb_stop EXIT
    display=""
    read -r -t 20 display <"$fifo" || true
    rm -f "$fifo"
    if [ -n "$display" ]; then
      export DISPLAY="$host:$display"
      return 0
    fi
    xvfb_stop
  done
  echo "Xvfb did not start"
  return 1
}

window_wait() {
  window_name="$1"
  wait_until "${2:-10}" window_found && echo "$window_id"
}

window_found() {
  window_id="$(xdotool search --name "^${window_name}\$" 2>/dev/null | head -n 1 || true)"
  [ -n "$window_id" ]
}

window_shot() {
  import -window "$1" "$2"
}

window_grab() {
  xwd -silent -id "$1" >"$2"
}

pixels_of() {
  local crop=() x0=0 y0=0
  if [ $# -ge 6 ]; then
    crop=(-crop "${3}x${4}+${5}+${6}" +repage)
    x0=$5 y0=$6
  fi
  convert "$1" "${crop[@]}" txt:- | awk -v want="($2)" -v x0="$x0" -v y0="$y0" '
    $2 == want { split($1, at, /[,:]/); print at[1] + x0, at[2] + y0 }'
}
