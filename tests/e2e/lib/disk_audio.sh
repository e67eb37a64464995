# shellcheck shell=bash
# The real game under Xvfb with SDL's disk audio driver, which writes the samples the
# device takes to a file. Source this file (it sources lib/game.sh and
# lib/play_start.sh).
#   disk_audio_play   starts the game with its sound going to $raw (48,000 mono
#                     32-bit float samples a second: $rate) and plays into play
#   recorded_bytes    how much of the recording there is so far
# shellcheck source=game.sh
source "$(dirname "${BASH_SOURCE[0]}")/game.sh"
# shellcheck source=play_start.sh
source "$(dirname "${BASH_SOURCE[0]}")/play_start.sh"

disk_audio_play() {
  need_tools Xvfb xdotool import convert
  raw="$(mktemp -u)"
  rate=48000
  also_remove "$raw"
  game_start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw"
  play_start || { echo "no play screen with the ship"; exit 1; }
}

recorded_bytes() { stat -c %s "$raw" 2>/dev/null || echo 0; }
