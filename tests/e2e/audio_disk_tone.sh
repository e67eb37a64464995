#!/usr/bin/env bash
# The voice through the real audio path: with SDL's disk audio driver the samples the
# device takes go to a file. The first shot (space in play) sounds 1,020 Hz for 0.3
# ticks (16.48 ms); the recording must hold that tone at that pitch and length.
#
# The disk driver takes samples at its own pace, a little off real time (and more so on
# a busy machine), while the voice keeps to the game's clock: the tone's length in the
# file is therefore reckoned back through the pace measured from the file's growth.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tools="$(dirname "${KESTRAV_BIN:?}")"
# shellcheck source=lib/disk_audio.sh
source "$here/lib/disk_audio.sh"

disk_audio_play
tick=$(awk 'BEGIN { printf "%.6f", 65536 / 1193182 }')
want_length=$(awk -v t="$tick" 'BEGIN { printf "%.6f", 0.3 * t }')
now() { date +%s.%N; }

result=""
attempt=0
started="$EPOCHREALTIME"
while within "$started" 90; do
  attempt=$((attempt + 1))
  s0=$(recorded_bytes)
  t0=$(now)
  xdotool key space
  sleep 2.5
  s1=$(recorded_bytes)
  t1=$(now)
  # Tones recorded since the key was pressed, with the driver's pace over that time.
  pace=$(awk -v a="$s0" -v b="$s1" -v t0="$t0" -v t1="$t1" -v r="$rate" \
    'BEGIN { printf "%.4f", (b - a) / 4 / r / (t1 - t0) }')
  from=$(awk -v a="$s0" -v r="$rate" 'BEGIN { printf "%.4f", a / 4 / r - 0.1 }')
  result="$("$tools/audio_probe" "$raw" "$rate" |
    awk -v from="$from" '$1 >= from && $3 > 1010 && $3 < 1031 { print; exit }')"
  echo "attempt $attempt: driver pace $pace, shot tone (start length Hz): ${result:-none}"
  [ -n "$result" ] || continue
  read -r _ length hz <<<"$result"
  game_length=$(awk -v l="$length" -v p="$pace" 'BEGIN { printf "%.5f", l / p }')
  echo "the tone: $hz Hz, $length s in the file, $game_length s of game time (wanted $want_length)"
  # On a machine busy with other tests the driver may take its samples so late that the
  # start of the tone is already past: such a take is tried again.
  awk -v l="$game_length" -v w="$want_length" 'BEGIN { d = l - w; exit !(d > -0.0015 && d < 0.0015) }' &&
    break
done
[ -n "$result" ] || { echo "no 1020 Hz tone in the recording"; "$tools/audio_probe" "$raw" "$rate"; exit 1; }
awk -v f="$hz" 'BEGIN { exit !(f > 1015 && f < 1026) }' ||
  { echo "the shot's pitch is $hz Hz, wanted 1020"; exit 1; }
awk -v l="$game_length" -v w="$want_length" 'BEGIN { d = l - w; exit !(d > -0.0015 && d < 0.0015) }' ||
  { echo "the shot lasts $game_length s, wanted $want_length s"; exit 1; }

if [ -x "$tools/close_window" ]; then game_close; else game_quit; fi
