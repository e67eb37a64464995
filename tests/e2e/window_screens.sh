#!/usr/bin/env bash
# The real window under Xvfb shows the game's screens exactly as the headless game
# does: the window's picture, scaled back to the screen's own pixels, equals the
# headless snapshot of the same moment for the question, the cheat screen (the cheat key
# at the title), the boss's announcement, the bonus level's instructions, and the shape
# of "You are dead!" on the death screen (whose colours pulse). Each moment waits for a
# key (or, on the death screen, keeps its shape), so the two agree whatever the speed of
# the machine. A key on the death screen ends the game with status 0.
set -euo pipefail
headless="${KESTRAV_HEADLESS_BIN:?}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
need_tools Xvfb xdotool import convert identify compare

press() { xdotool key --delay 100 "$@"; }

# reference NAME TIME KEY_LINE...: the headless screen at TIME after those keys.
reference() {
  local name="$1" time="$2"
  shift 2
  mkdir -p "$work/ref"
  printf '%s\n' "$@" >"$work/ref/$name.keys"
  "$headless" --keys "$work/ref/$name.keys" --until "$time" --snap "$time:$work/ref/$name.png" \
    --save-dir "$work/ref"
}

# The window's picture scaled back to W x H game pixels, into FILE.
seen_as() {
  local file="$1" size="$2" w h ox oy pw ph
  snap
  read -r w h < <(identify -format '%w %h\n' "$png")
  read -r ox oy pw ph < <(picture_rect "$w" "$h")
  convert "$png" -crop "${pw}x$ph+$ox+$oy" +repage -sample "$size!" "$file"
}

# shows NAME LOOKS [mask]: true once the window shows the reference NAME within LOOKS
# looks a quarter of a second apart, pixel for pixel, or with "mask" only the shape of
# its text (the pixels that differ from the top-left one's colour).
shows() {
  local name="$1" looks="$2" mask="${3:-}" size diff="" i f
  local ref="$work/ref/$name.png" got="$work/seen_$name.png"
  size="$(identify -format '%wx%h' "$ref")"
  for ((i = 0; i < looks; i++)); do
    seen_as "$got" "$size"
    if [ -n "$mask" ]; then
      for f in "$ref" "$got"; do
        convert "$f" -fill black -fuzz 0 -opaque "$(convert "$f" -format '%[pixel:p{0,0}]' info:)" \
          -fill white +opaque black "$f.mask.png"
      done
      diff="$(compare -metric AE "$got.mask.png" "$ref.mask.png" null: 2>&1 || true)"
    else
      diff="$(compare -metric AE "$got" "$ref" null: 2>&1 || true)"
    fi
    [ "$diff" = 0 ] && { echo "$name: the window shows the headless picture ($size)"; return 0; }
    sleep 0.25
  done
  echo "$name: $diff of the window's pixels differ from the headless picture"
  return 1
}

game_start SDL_AUDIODRIVER=dummy

reference question 0.05
reference cheat 10 "0.1 y" "9 x"
reference boss 14 "0.1 y" "9 x" "11 space" "13 e"
reference bonus 18 "0.1 y" "9 x" "11 space" "13 b"
reference death 14 "0.1 y" "9 x" "11 space" "13 k"

# until NAME KEY [mask]: presses KEY until the window shows NAME (about a minute at
# most); a key pressed before the game reads keys again is simply pressed again.
until_shown() {
  local i
  for ((i = 0; i < 30; i++)); do
    press "$2"
    shows "$1" 8 "${3:-}" >/dev/null && break
  done
  shows "$1" 8 "${3:-}"
}

shows question 80
# "y", and the cheat key as the first key the title's pulse takes.
press y x
shows cheat 80
press space
until_shown boss e
press space
# Into the boss stage, then the bonus level's key; its banner ends by itself.
until_shown bonus b
press space
# The countdown takes no death key: it is pressed until the bonus level is over.
until_shown death k mask
for ((i = 0; i < 100; i++)); do
  kill -0 "$game" 2>/dev/null || break
  press space
  sleep 0.3
done
game_ended "a key on the death screen"
