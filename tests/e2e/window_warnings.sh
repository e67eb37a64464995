#!/usr/bin/env bash
# What the game warns of shows over the picture as well as on standard error, from
# the first picture on, whatever screen the game is at: a settings file that cannot be
# read (a folder under its name), and one that cannot be written (a file where its
# folder belongs). The warning goes again and the game plays on.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
# shellcheck source=lib/warning.sh
source "$here/lib/warning.sh"
need_tools Xvfb xdotool import convert identify

case_name=""
before_game() {
  rm -rf "$work/config"
  mkdir -p "$work/config"
  case "$case_name" in
    unreadable) mkdir -p "$work/config/kestravondel/settings" ;;
    unwritable) printf 'a file\n' >"$work/config/kestravondel" ;;
  esac
}

for case_name in unreadable unwritable; do
  if [ -z "$work" ]; then game_start SDL_AUDIODRIVER=dummy; else before_game && game_launch SDL_AUDIODRIVER=dummy; fi
  # What standard error says, and the least lines it takes over the picture.
  case "$case_name" in
    unreadable) said="kestrav: cannot read the settings in $work/config/kestravondel/settings (it is a folder" lines=3 ;;
    unwritable) said="kestrav: cannot write the settings to $work/config/kestravondel/settings: " lines=2 ;;
  esac
  warning_shows "$lines" "settings $case_name"
  grep -qF "$said" "$work/out.txt" || { echo "standard error:"; cat "$work/out.txt"; exit 1; }
  echo "settings $case_name: $(cat "$work/out.txt")"
  # How long it stays is the overlay's own rule on the window's clock (its unit test):
  # a busy machine's slow looks cannot time it.
  warning_goes "settings $case_name"
  game_close
done
