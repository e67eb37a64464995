#!/usr/bin/env bash
# SIGTERM (a desktop logging out, a system shutting down), SIGINT (Ctrl+C in the
# terminal the game was started from) and SIGHUP (that terminal closed, an ssh
# connection dropped) end the game in the window within 2 seconds at any moment, with
# status 0: at the question, in the title, in play, paused, in a replay running and
# paused. A game recorded until SIGTERM or SIGHUP ended it is written whole:
# kestrav-headless replays it to the very state the window's game ended in.
set -euo pipefail
# shellcheck source=lib/replay.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/replay.sh"
# shellcheck source=lib/screens.sh
source "$replay_lib/screens.sh"
# shellcheck source=lib/moments.sh
source "$replay_lib/moments.sh"

# Sends SIGNAL and checks the game is gone within 2 s with status 0, having printed
# nothing (or only the line SAID, when given).
signalled() {
  kill -"$1" "$game"
  game_ends_within 2 "$1 $2" "${3:-}"
}

again() {
  game_launch SDL_AUDIODRIVER=dummy -- "$@"
}

window_start
reference question 0.05
signalled TERM "at the question"
again
shows question 60 || { echo "the question did not come"; exit 1; }
xdotool type y
title_shown
signalled INT "in the title"
# A game recorded in play until SIGNAL ended it replays headless to the same state.
recorded_until() {
  again --record "$files/$1.rec" --state "$files/window.json"
  play_start || { echo "the play screen did not come"; exit 1; }
  xdotool key Right space Right space
  sleep 0.3
  signalled "$1" "in play"
  headless_replay "$files/$1.rec" "$files/headless.json"
  same_state "$files/window.json" "$files/headless.json" "the game recorded until SIG$1"
}

recorded_until TERM
recorded_until HUP
again
play_start || { echo "the play screen did not come"; exit 1; }
xdotool key F10
paused_shown
signalled TERM "while paused"
stopped="kestrav: the replay was stopped before the end of its recording"
again --replay "$files/TERM.rec" --replay-speed 0.5
sleep 1
signalled TERM "in a replay" "$stopped"
again --replay "$files/TERM.rec" --replay-speed 0.5
sleep 0.5
xdotool key F10
paused_shown
signalled INT "in a paused replay" "$stopped"
