#!/usr/bin/env bash
# The window destroyed from outside (xdotool windowclose, as a crashed or killed window
# manager or a desktop's "force close" does) under a window manager, at ten different
# moments: at the question, in the title, in play, paused, on the full screen, in a
# replay running and paused; and killed as xkill does, in play. Every time the game ends within 3 seconds with status 0
# and prints nothing (a replay, that it was stopped). A game recorded until its window was destroyed while paused is
# written whole: kestrav-headless replays it to the very state the window's game ended
# in.
set -euo pipefail
# shellcheck source=lib/replay.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/replay.sh"
# shellcheck source=lib/window_manager.sh
source "$replay_lib/window_manager.sh"
# shellcheck source=lib/screens.sh
source "$replay_lib/screens.sh"
# shellcheck source=lib/moments.sh
source "$replay_lib/moments.sh"
need_tools openbox xprop

before_game() { openbox_start; }

# Destroys the window (or with HOW "windowkill", kills it: the X server closes the
# game's connection) and checks the game is gone within 3 s, with status 0, having
# printed nothing (or only the line SAID, when given).
destroyed() {
  xdotool "${how:-windowclose}" "$win"
  game_ends_within 3 "the window destroyed $1" "${2:-}"
}

again() {
  game_launch SDL_AUDIODRIVER=dummy -- "$@"
}

window_start
reference question 0.05
destroyed "as the question shows"
again
shows question 60 || { echo "the question did not come"; exit 1; }
destroyed "while the question waits"
again
shows question 60 || { echo "the question did not come"; exit 1; }
xdotool type y
title_shown
destroyed "as the title begins"
again
shows question 60 || { echo "the question did not come"; exit 1; }
xdotool type y
title_shown
title_pulsing
destroyed "in the title's pulse"
again --record "$files/moving.rec"
play_start || { echo "the play screen did not come"; exit 1; }
for key in Right Right space Right space; do
  xdotool key "$key"
  sleep 0.1
done
destroyed "in play, the ship moving and firing"
grep -q '^end ' "$files/moving.rec" || { echo "the recording has no end line"; cat "$files/moving.rec"; exit 1; }
again --record "$files/paused.rec" --state "$files/window.json"
play_start || { echo "the play screen did not come"; exit 1; }
xdotool key Right space Right
sleep 0.3
xdotool key F10
paused_shown
destroyed "while paused"
headless_replay "$files/paused.rec" "$files/headless.json"
same_state "$files/window.json" "$files/headless.json" "the game recorded until its window was destroyed"
again
play_start || { echo "the play screen did not come"; exit 1; }
xdotool key F10
sleep 0.1
xdotool key F10
destroyed "just after a pause"
again
play_start || { echo "the play screen did not come"; exit 1; }
xdotool key F11
full_screen
destroyed "on the full screen"
again --replay "$files/moving.rec"
sleep 1
stopped="kestrav: the replay was stopped before the end of its recording"
destroyed "in a replay" "$stopped"
again --replay "$files/moving.rec" --replay-speed 0.5
sleep 0.5
xdotool key F10
paused_shown
destroyed "in a paused replay" "$stopped"
again --record "$files/killed.rec"
play_start || { echo "the play screen did not come"; exit 1; }
how=windowkill destroyed "(killed, as xkill does) in play"
grep -q '^end ' "$files/killed.rec" || { echo "the recording has no end line"; cat "$files/killed.rec"; exit 1; }
