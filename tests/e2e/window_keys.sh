#!/usr/bin/env bash
# The real window under Xvfb, the keyboard as the desktop sets it up:
# - Num Lock is on before the game starts: the very first keypad key, 4, is the digit
#   and picks weapon type 3 ("Weapon type: FIL B" on row 1, columns 31..48, drawn as
#   the game draws it); the ship stays. With Num Lock turned off the keypad's 4 and 6
#   steer the ship like the arrows.
# - A held arrow repeats at the desktop's rate, one step of 10 pixels per repeat: many
#   steps at 30 a second after 250 ms, few at 5 a second after 600 ms.
# "q" ends the game with status 0.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/play_start.sh
source "$here/lib/play_start.sh"
need_tools Xvfb xdotool xset import convert identify compare

# Under Xvfb `xdotool key KP_4` turns Num Lock on around the key; the keypad's 4 is sent
# as KP_Left instead, which X turns into the digit exactly when Num Lock is on.
before_game() {
  xdotool key Num_Lock
  xset q | grep -q "Num Lock: *on" || { echo "Num Lock did not come on"; exit 1; }
}

# The label as the game itself draws it: row 1, columns 31..48 of the headless screen
# after "4" in play.
label_reference() {
  printf '0.5 n\n1 n\n2 n\n3 4\n' >"$work/label_keys.txt"
  "${KESTRAV_HEADLESS_BIN:?}" --keys "$work/label_keys.txt" --until 4 \
    --snap "3.5:$work/label_full.png" --state "$work/label_state.json"
  grep -q '"weapon_type": 3,' "$work/label_state.json" ||
    { echo "the headless game did not pick weapon type 3 for \"4\""; exit 1; }
  convert "$work/label_full.png" -crop 144x16+240+0 +repage "$work/label_ref.png"
}

# ship: the ship's x once two looks 0.3 s apart agree (the game may still be taking
# keys from its buffer; a star crossing the wings spoils a look).
look_ship() {
  ship_before=""
  wait_until 30 ship_agrees && return 0
  echo "the ship's place cannot be read"
  exit 1
}

ship_agrees() {
  snap
  ship="$(ship_x "$png")"
  [ "$ship" != none ] && [ "$ship" = "$ship_before" ] && return 0
  ship_before="$ship"
  sleep 0.3
  return 1
}

# True when row 1, columns 31..48 of the window's picture show the label exactly; the
# status line is drawn over it again at the next shot, hit or heart, so looks for a
# few seconds.
label_shown() {
  wait_until 5 label_look && return 0
  echo "row 1, columns 31..48: $label_diff pixels differ from the label"
  return 1
}

label_look() {
  local w h ox oy pw ph
  snap
  read -r w h < <(identify -format '%w %h\n' "$png")
  read -r ox oy pw ph < <(picture_rect "$w" "$h")
  convert "$png" -crop "$((144 * pw / 640))x$((16 * ph / 480))+$((ox + 240 * pw / 640))+$oy" \
    +repage -sample '144x16!' "$work/label_seen.png"
  label_diff="$(compare -metric AE "$work/label_seen.png" "$work/label_ref.png" null: 2>&1 || true)"
  [ "$label_diff" = 0 ]
}

press() {  # press KEY...: one key a frame
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.2
  done
}

# hold KEY SECONDS DELAY_MS RATE: holds the key at that repeat setting and checks the
# ship moved one step per repeat, as many as the time held allows (wide bounds: a busy
# machine delays the key's release and may starve the repeats).
hold() {
  local key="$1" seconds="$2" delay="$3" rate="$4" t0 t1 from steps held expected lo hi
  xset r rate "$delay" "$rate"
  look_ship
  from="$ship"
  t0="$(date +%s.%N)"
  xdotool keydown "$key"
  sleep "$seconds"
  xdotool keyup "$key"
  t1="$(date +%s.%N)"
  look_ship
  steps=$(((ship - from) / 10))
  steps=${steps#-}
  read -r held expected lo hi < <(awk -v t0="$t0" -v t1="$t1" -v d="$delay" -v r="$rate" 'BEGIN {
    e = 1 + r * (t1 - t0 - d / 1000)
    printf "%.2f %.1f %d %d\n", t1 - t0, e, (e / 3 < 1 ? 1 : e / 3), e * 1.3 + 2 }')
  echo "$key held $held s at $rate a second after $delay ms:" \
    "$steps steps (expected about $expected, allowed $lo..$hi)"
  if [ "$steps" -lt "$lo" ] || [ "$steps" -gt "$hi" ]; then
    echo "the held key's repeats are wrong"
    exit 1
  fi
}

game_start SDL_AUDIODRIVER=dummy
label_reference
play_start || { echo "the play screen did not come"; exit 1; }

press Right Right Right
look_ship
[ "$ship" = 45 ] || { echo "three right arrows put the ship at x=$ship, expected 45"; exit 1; }

# Num Lock on: the keypad's 4 is the digit. The label lasts until the status line is
# drawn again (a heart falling out, a hit by the enemy): then the main keyboard's 1
# picks another weapon and the keypad's 4 is tried once more.
labelled() {
  press KP_Left
  label_shown && return 0
  echo "no label seen, picking weapon 1 and trying again"
  press 1
  sleep 0.5
  return 1
}
if ! wait_until 60 labelled; then
  look_ship
  echo "keypad 4 with Num Lock on did not pick FIL B (the ship is at x=$ship)"
  exit 1
fi
look_ship
[ "$ship" = 45 ] || { echo "keypad 4 with Num Lock on moved the ship to x=$ship"; exit 1; }
echo "keypad 4 with Num Lock on printed \"Weapon type: FIL B\"; the ship stayed at x=45"

# Num Lock off: the keypad's 4 and 6 are the arrows.
press Num_Lock
xset q | grep -q "Num Lock: *off" || { echo "Num Lock did not go off"; exit 1; }
press KP_Right KP_Right KP_Left
look_ship
[ "$ship" = 55 ] || { echo "keypad 6, 6, 4 with Num Lock off put the ship at x=$ship, expected 55"; exit 1; }
echo "keypad 6, 6, 4 with Num Lock off moved the ship from x=45 to x=55"

hold Right 1 250 30
hold Left 1.5 600 5

game_quit
