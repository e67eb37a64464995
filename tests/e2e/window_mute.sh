#!/usr/bin/env bash
# F9 mutes and unmutes, through the real audio path (SDL's disk audio driver writes
# what the device takes to a file): after F9 a shot's tone leaves the recording
# silent, and so it does at the next start, which remembers the mute; after F9 again
# the next shot sounds its 1,020 Hz.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tools="$(dirname "${KESTRAV_BIN:?}")"
# shellcheck source=lib/disk_audio.sh
source "$here/lib/disk_audio.sh"

disk_audio_play
# Seconds of recording so far.
recorded() { awk -v b="$(recorded_bytes)" -v r="$rate" 'BEGIN { printf "%.4f", b / 4 / r }'; }
# The tones recorded from second $1 on.
tones_from() { "$tools/audio_probe" "$raw" "$rate" | awk -v from="$1" '$1 >= from'; }

# Fires and checks the shot and two seconds of play leave the recording silent.
silent_shot() {
  local from heard
  from="$(recorded)"
  xdotool key space
  sleep 2
  heard="$(tones_from "$from")"
  [ -z "$heard" ] || { echo "$1, yet the recording holds tones:"; echo "$heard"; exit 1; }
  echo "$1: a shot and two seconds of play leave the recording silent"
}

xdotool key F9
sleep 0.3
silent_shot "F9"
settings="$work/config/kestravondel/settings"
grep -q "^muted = yes$" "$settings" || { echo "F9's mute is not remembered"; cat "$settings"; exit 1; }

# The next start is muted too, until F9.
game_quit
game_launch SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw"
play_start || { echo "no play screen with the ship the second time"; exit 1; }
silent_shot "the next start, the mute remembered"

xdotool key F9
sleep 0.3
# Shots until the recording holds the first slot's tone.
from="$(recorded)"
shot=""
shot_heard() {
  xdotool key space
  sleep 0.5
  shot="$(tones_from "$from" | awk '$3 > 1010 && $3 < 1031 { print; exit }')"
  [ -n "$shot" ]
}
wait_until 30 shot_heard || { echo "after F9 again the shot's tone is missing"; tones_from 0; exit 1; }
echo "F9 again: the shot sounds again (start length Hz: $shot)"
grep -q "^muted = no$" "$settings" || { echo "F9's sound on is not remembered"; cat "$settings"; exit 1; }
game_quit
