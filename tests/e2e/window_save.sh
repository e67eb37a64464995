#!/usr/bin/env bash
# The real window under Xvfb, saving and loading with the name typed:
# - the ship steered to x=45, "s" and the name "Ann Lee" typed: AnnLee.sav appears in
#   the game's private folder under $XDG_DATA_HOME, one line with the quoted name and
#   the ship's place, ended by CR LF;
# - the ship steered on to x=85 and a shot fired, then "l" and the name again: the
#   ship is back at 45 and the status row shows the saved game (no shot fired) exactly
#   as the headless game shows it after loading the same file.
# "q" ends the game with status 0.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/play_start.sh
source "$here/lib/play_start.sh"
need_tools Xvfb xdotool import convert identify compare

# press KEY...: one key a frame or so
press() { xdotool key --delay 100 "$@"; }

# The status row (game pixel rows 0..14: the enemy may touch row 15 at the top of its
# range) of the headless game right after it loads the file.
status_reference() {
  mkdir -p "$work/reference/saves"
  cp "$1" "$work/reference/saves/"
  printf '0.1 n\n2 l\n2.1 "Ann Lee"\n2.2 enter\n' >"$work/reference/keys.txt"
  "${KESTRAV_HEADLESS_BIN:?}" --keys "$work/reference/keys.txt" --until 3 \
    --save-dir "$work/reference/saves" --snap "2.5:$work/reference/full.png"
  convert "$work/reference/full.png" -crop 640x15+0+0 +repage "$work/status_ref.png"
}

# True when the window's status row shows the reference exactly.
status_shown() {
  local w h ox oy pw ph diff
  snap
  read -r w h < <(identify -format '%w %h\n' "$png")
  read -r ox oy pw ph < <(picture_rect "$w" "$h")
  convert "$png" -crop "${pw}x$((15 * ph / 480))+$ox+$oy" +repage -sample '640x15!' \
    "$work/status_seen.png"
  diff="$(compare -metric AE "$work/status_seen.png" "$work/status_ref.png" null: 2>&1 || true)"
  [ "$diff" = 0 ] && return 0
  echo "status row: $diff pixels differ from the headless game's after the same load"
  return 1
}

game_start SDL_AUDIODRIVER=dummy
play_start || { echo "the play screen did not come"; exit 1; }

press Right Right Right
ship_at 45
press s
xdotool type --delay 100 "Ann Lee"
press Return

saved="$work/kestravondel/AnnLee.sav"
save_appears "$saved"
[ "$(stat -c %a "$work/kestravondel")" = 700 ] || { echo "the save folder is not private"; exit 1; }
[ "$(tail -c 2 "$saved" | od -An -tx1 | tr -d ' ')" = 0d0a ] || { echo "the line does not end in CR LF"; exit 1; }
[ "$(tr -cd '\n' <"$saved" | wc -c)" = 1 ] || { echo "the file holds more than one line"; exit 1; }
[ "$(tr -cd ',' <"$saved" | wc -c)" = 18 ] || { echo "the line does not hold 19 values"; exit 1; }
fields="$(tr -d '\r' <"$saved" | awk -F, '{ print $10, $17, $18 }')"
[ "$fields" = '"Ann Lee" 45 460' ] || { echo "name, ship x and y saved: $fields"; exit 1; }
echo "saved: $(tr -d '\r' <"$saved")"
status_reference "$saved"

press Right Right Right Right space
ship_at 85
# The shot fired since the save shows on the status row.
if status_shown >/dev/null; then
  echo "the status row shows the saved game before it is loaded"
  exit 1
fi
# A hit on the ship after the load changes the energy on the status row; loading
# again gives the saved game back.
loaded() {
  press l
  xdotool type --delay 100 "Ann Lee"
  press Return
  ship_at 45 && status_shown && return 0
  echo "loading again"
  return 1
}
wait_until 90 loaded || { echo "the loaded game's status row was never seen"; exit 1; }
echo "loaded: the ship is back at x=45 and the status row shows the saved game"

game_quit
