# shellcheck shell=bash
# Recording games in the real window and replaying them. Source this file (it sources
# game.sh and play_start.sh, and skips the test when a tool is missing).
#   $files                      a folder of the test's own for recordings and state
#                               dumps (removed on exit with the rest)
#   window_start ARG...         game_start without sound, the game given ARGs
#   game_runs_out SECONDS WHAT  waits up to SECONDS for the game to end by itself and
#                               checks its status is 0
#   same_state A B WHAT         checks the state dumps A and B are the same, frames
#                               included
#   headless_replay REC STATE   replays REC with kestrav-headless into the state dump
#                               STATE and checks it ends with status 0 and nothing to say
#   won_recording               a game won by the test pilot on the headless machine,
#                               recorded into $files/won.rec, its state in
#                               $files/headless.json and its headless replay's in
#                               $files/replayed.json
replay_lib="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=game.sh
source "$replay_lib/game.sh"
# shellcheck source=play_start.sh
source "$replay_lib/play_start.sh"
need_tools Xvfb xdotool import convert python3
files="$(mktemp -d)"
also_remove "$files"
trap game_cleanup EXIT

window_start() { game_start SDL_AUDIODRIVER=dummy -- "$@"; }

# What game_cleanup does, $files included: for a trap a test sets of its own.
replay_cleanup() { game_cleanup; }

game_runs_out() {
  game_wait "$1" "$2"
  [ "$status" -eq 0 ] || { echo "$2 ended with status $status"; cat "$work/out.txt"; exit 1; }
}

same_state() {
  local frames
  cmp -s "$1" "$2" || { echo "$3: the state differs"; diff "$1" "$2" | head -20; exit 1; }
  frames="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["frames"])' "$1")"
  echo "$3: the same state, $frames frames"
}

headless_replay() {
  local status=0
  "${KESTRAV_HEADLESS_BIN:?}" --replay "$1" --state "$2" 2>"$files/headless.err" || status=$?
  [ "$status" -eq 0 ] && [ ! -s "$files/headless.err" ] ||
    { echo "kestrav-headless --replay: status $status"; cat "$files/headless.err"; exit 1; }
}

won_recording() {
  local won
  "${KESTRAV_HEADLESS_BIN:?}" --autopilot --clock 07:45:12.34 --record "$files/won.rec" \
    --state "$files/headless.json"
  won="$(python3 -c 'import json,sys; d = json.load(open(sys.argv[1])); print(d["boss_active"], d["boss_energy"])' \
    "$files/headless.json")"
  [ "$won" = "1 0" ] || { echo "the pilot did not win the recorded game (boss: $won)"; exit 1; }
  headless_replay "$files/won.rec" "$files/replayed.json"
}
