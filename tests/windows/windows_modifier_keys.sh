#!/usr/bin/env bash
# The same presses with Ctrl and Alt give the game the same keys in the Linux window
# and in kestrav.exe under wine, as on the PC: both play recorded, the keys pressed in
# play (Ctrl+Space, Ctrl+1, Ctrl+0, Alt+Q, Alt+1, Alt+S, Ctrl+Q, then Q), and the keys
# their recordings hold from the play screen on are the same: a space for Ctrl+Space,
# nothing for Ctrl with a digit, the PC's extended values for Alt+Q, Alt+1 and Alt+S,
# Ctrl+Q's control code; Alt+Q does not quit, Q does.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../e2e/lib/replay.sh
source "$here/../e2e/lib/replay.sh"
need_tools flock
linux_bin="$(dirname "${KESTRAV_HEADLESS_BIN:?}")/kestrav"
[ -x "$linux_bin" ] || { echo "no $linux_bin"; exit 1; }

# Plays from the question on with the presses; the game must end by the last "q".
play_presses() {
  play_start || { echo "the play screen did not come"; exit 1; }
  local key
  for key in ctrl+space ctrl+1 ctrl+0 alt+q alt+1 alt+s ctrl+q; do
    xdotool key "$key"
    sleep 0.2
  done
  kill -0 "$game" || { echo "the game ended before \"q\""; cat "$work/out.txt"; exit 1; }
  game_quit
}

# The keys of recording $1 (its lines "TIME @READ KEY") after the last "n", the answer
# that started play, one a line.
played_keys() {
  tr -d '\r' <"$1" | awk '/^[0-9.]+ @[0-9]+ / { print $3 }' | tac | sed '/^n$/,$d' | tac
}

KESTRAV_BIN="$linux_bin" window_start --record "$files/linux.rec"
play_presses
game_stop
trap replay_cleanup EXIT

# shellcheck source=lib/wine.sh
source "$here/lib/wine.sh"
XVFB_SCREEN=1600x1200x24 game_start -- --record "$(winpath "$files/windows.rec")"
trap replay_cleanup EXIT
play_presses

linux="$(played_keys "$files/linux.rec")"
windows="$(played_keys "$files/windows.rec")"
echo "the Linux window's keys in play: $(tr '\n' ' ' <<<"$linux")"
echo "kestrav.exe's keys in play: $(tr '\n' ' ' <<<"$windows")"
[ "$linux" = "$windows" ] || { echo "the recordings differ"; exit 1; }
[ "$(tr '\n' ' ' <<<"$linux")" = "space 0x0010 0x0078 0x001f ctrl-q q " ] ||
  { echo "expected the keys: space 0x0010 0x0078 0x001f ctrl-q q"; exit 1; }
