#!/usr/bin/env bash
# The player's key table in the real window under Xvfb:
# - kestrav --key x=space --key f2=s --key a=left, recorded: a moves the ship left, x
#   fires (the state's shots), F2 saves, and the name typed there keeps its "a"s; "s"
#   and the arrows not moved still do what they did. kestrav-headless --replay plays the
#   recording to the very same state: it holds the game's keys;
# - a settings file with "key x = space" and a bad key line: one warning naming it,
#   and x fires all the same;
# - kestrav --speed 50, recorded: the game's clock runs about half as fast as the wall's
#   (the recorded times of two keys against the real time between them), the
#   recording says so, and kestrav-headless --replay ends with status 0;
# - the keys screen, over the paused game (F10, then k): Fire given z, then Escape and
#   F10: z fires, and the settings file keeps "key z = space".
set -euo pipefail
# shellcheck source=lib/replay.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/replay.sh"
# shellcheck source=lib/moments.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/moments.sh"

press() { xdotool key --delay 100 "$@"; }
state_of() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$@"; }

window_start --key x=space --key f2=s --key a=left --record "$files/game.rec" \
  --state "$files/window.json"
play_start || { echo "the play screen did not come"; exit 1; }
press Right Right Right Right
ship_at 55
press a
ship_at 45
press x x
press F2
xdotool type --delay 100 "anna"
press Return
save_appears "$work/kestravondel/anna.sav"
name="$(tr -d '\r' <"$work/kestravondel/anna.sav" | awk -F, '{ print $10 }')"
[ "$name" = '"anna"' ] || { echo "the name saved is $name, not \"anna\""; exit 1; }
game_quit
shots="$(state_of "$files/window.json" shots_fired)"
[ "$shots" -ge 2 ] || { echo "x fired $shots shots, not 2"; exit 1; }
echo "moved keys: a steered to x=45, x fired $shots shots, F2 saved \"anna\""
headless_replay "$files/game.rec" "$files/headless.json"
same_state "$files/window.json" "$files/headless.json" "kestrav-headless --replay"

mkdir -p "$work/config/kestravondel"
printf 'key x = space\nkey blue = space\nvolume = 40\n' >"$work/config/kestravondel/settings"
game_launch SDL_AUDIODRIVER=dummy -- --state "$files/settings.json"
play_start || { echo "the play screen did not come with the settings' table"; exit 1; }
press x
game_quit
[ "$(grep -c 'blue' "$work/out.txt")" = 1 ] || { echo "not one warning:"; cat "$work/out.txt"; exit 1; }
grep -q 'line 2, "key blue = space": no key named "blue"' "$work/out.txt" ||
  { echo "the warning does not name the line:"; cat "$work/out.txt"; exit 1; }
[ "$(state_of "$files/settings.json" shots_fired)" -ge 1 ] || { echo "x did not fire"; exit 1; }
grep -qx 'key x = space' "$work/config/kestravondel/settings" || { echo "the key line was lost"; exit 1; }
echo "settings: $(cat "$work/out.txt")"

game_launch SDL_AUDIODRIVER=dummy -- --speed 50 --record "$files/slow.rec"
play_start || { echo "the play screen did not come at half speed"; exit 1; }
first="$(date +%s.%N)"
press Right
# Long enough that a key's way to the game is small beside it.
sleep 4
second="$(date +%s.%N)"
press Left
game_quit
grep -qx '# played at 50 % speed' "$files/slow.rec" || { echo "the recording does not say its speed"; exit 1; }
python3 - "$files/slow.rec" "$first" "$second" <<'PY'
import sys
times = [float(l.split()[0]) for l in open(sys.argv[1]) if l.split()[-1:] in (["right"], ["left"])]
game = times[-1] - times[-2]
wall = float(sys.argv[3]) - float(sys.argv[2])
print(f"at --speed 50 the game's clock went {game:.2f} s in {wall:.2f} s of the wall's")
assert 0.35 <= game / wall <= 0.6, "not about half as fast"
PY
headless_replay "$files/slow.rec" "$files/slow.json"
echo "the slow game's recording replays with status 0"

rm -f "$work/config/kestravondel/settings"
game_launch SDL_AUDIODRIVER=dummy -- --state "$files/screen.json"
play_start || { echo "the play screen did not come for the keys screen"; exit 1; }
banner_gone() { ! banner_seen; }
press F10
paused_shown
press k
wait_until 60 banner_gone || { echo "the keys screen did not come over the banner"; exit 1; }
press Down Down Down Down Down Return z Escape
paused_shown
press F10
wait_until 60 banner_gone || { echo "the game did not go on"; exit 1; }
press z
game_quit
grep -qx 'key z = space' "$work/config/kestravondel/settings" ||
  { echo "the keys screen wrote no key line:"; cat "$work/config/kestravondel/settings"; exit 1; }
[ "$(state_of "$files/screen.json" shots_fired)" -ge 1 ] || { echo "z did not fire after the keys screen"; exit 1; }
echo "the keys screen gave Fire the key z, remembered"
