#!/usr/bin/env bash
# Makes the README's pictures with kestrav-headless, each in the screen's own pixels:
#   docs/screenshot.png       a moment of play a few seconds in: the ship moved off its
#                             corner, two shots in flight, the first heart falling and the
#                             enemy's shot on its way down
#   docs/screens/NAME.png     the question, the title, the cheat screen, a bonus level,
#                             the boss, the victory (the test pilot's won game) and the
#                             death screen
# Usage: scripts/screenshot.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target kestrav-headless >/dev/null
headless="$build/kestrav-headless"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p docs/screens

# shot FILE TIME CLOCK KEY_LINE...: the picture at TIME of a run from CLOCK with the keys.
shot() {
  local file="$1" time="$2" clock="$3"
  shift 3
  printf '%s\n' "$@" >"$work/keys"
  "$headless" --clock "$clock" --keys "$work/keys" --until "$time" --snap "$time:$file" \
    --save-dir "$work"
  echo "wrote $file"
}

# No instructions; fly right, then fire twice.
right=()
for i in $(seq 0 9); do right+=("2.${i}0 right"); done
shot docs/screenshot.png 3.5 20:15:00.00 "0.1 n" "${right[@]}" "3.0 space" "3.3 space"

shot docs/screens/question.png 0.05 20:15:00.00
# The title typed in full, its colour on the way from red to yellow.
shot docs/screens/title.png 9.2 20:15:00.00 "0.1 y"
# The cheat key at the title.
cheat=("0.1 y" "9 x")
shot docs/screens/cheat.png 10 20:15:00.00 "${cheat[@]}"
# From the cheat screen into play, then the bonus level's key: past its banner and
# instructions, a shot in flight among the twenty enemies.
shot docs/screens/bonus.png 20.9 20:15:00.00 "${cheat[@]}" "11 space" "13 b" "19 space" \
  "20.3 space" "20.5 right" "20.6 right" "20.7 space"
# The boss's key, its announcement ended, and a shot on its way up.
shot docs/screens/boss.png 16.8 20:15:00.00 "${cheat[@]}" "11 space" "13 e" "15 space" \
  "16.5 space"
# "Kill yourself": the death screen's pulse.
shot docs/screens/death.png 14 20:15:00.00 "${cheat[@]}" "11 space" "13 k"

# The victory: the test pilot wins a whole game; the picture is taken when the tune's
# last note starts, the screen then showing the praise and the farewell.
"$headless" --autopilot --clock 07:45:12.34 --until 3000 --sound-log "$work/tones" \
  --save-dir "$work"
last_note="$(tail -n 1 "$work/tones" | cut -d' ' -f1)"
"$headless" --autopilot --clock 07:45:12.34 --until 3000 --snap "$last_note:docs/screens/victory.png" \
  --save-dir "$work"
echo "wrote docs/screens/victory.png"
