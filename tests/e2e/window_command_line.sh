#!/usr/bin/env bash
# kestrav's command line and its remembered settings. --help and --version print and
# end with status 0 without opening a window; a wrong option gets one line on
# standard error and status 2. Under Xvfb: --scale 1 --volume 40 opens a 640x480
# window and the settings file says so; started again without options the window is
# 640x480 again; a garbled settings file gets one warning and the game starts with
# the defaults (the largest window that fits), leaving the file as it was, even when
# --scale 1 asks for a remembered setting; a FIFO or a link to /dev/zero as the settings
# file gets one warning too and the window opens. A --record or --state where a FIFO or
# a link stands is refused at once, with status 2.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="${KESTRAV_BIN:?}"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# Runs kestrav without a display; its status, standard output and error are kept.
run_bare() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$out/config" timeout 30 "$bin" "$@" \
    >"$out/stdout" 2>"$out/stderr" </dev/null || status=$?
}

run_bare --help
[ "$status" -eq 0 ] || { echo "--help ended with status $status"; cat "$out/stderr"; exit 1; }
for option in --help --version --fullscreen --window "--scale N" "--volume N" --mute; do
  grep -q -- "^  $option " "$out/stdout" || { echo "--help does not list $option"; cat "$out/stdout"; exit 1; }
done
[ ! -s "$out/stderr" ] || { echo "--help wrote to standard error"; cat "$out/stderr"; exit 1; }
echo "--help: status 0, $(wc -l <"$out/stdout") lines listing every option"

run_bare --version
[ "$status" -eq 0 ] || { echo "--version ended with status $status"; exit 1; }
grep -Eq '^kestrav [0-9]+\.[0-9]+\.[0-9]+$' "$out/stdout" || { echo "--version printed:"; cat "$out/stdout"; exit 1; }
echo "--version: status 0, \"$(cat "$out/stdout")\""

# A recording or a state dump named where a FIFO without a reader or a link stands is
# refused at once, and the link's file is left as it was.
mkfifo "$out/fifo"
printf 'the player'"'"'s own letter\n' >"$out/letter"
ln -s "$out/letter" "$out/link"
for bad in "--frobnicate" "--scale 0" "--volume loud" "extra" "--record $out/fifo" \
  "--state $out/link"; do
  # shellcheck disable=SC2086 # the option and its value are two words
  run_bare $bad
  [ "$status" -eq 2 ] || { echo "\"$bad\" ended with status $status, wanted 2"; exit 1; }
  [ "$(wc -l <"$out/stderr")" -eq 1 ] || { echo "\"$bad\" printed:"; cat "$out/stderr"; exit 1; }
  [ ! -s "$out/stdout" ] || { echo "\"$bad\" wrote to standard output"; exit 1; }
  echo "\"$bad\": status 2, \"$(cat "$out/stderr")\""
done
[ "$(cat "$out/letter")" = "the player's own letter" ] || { echo "the link's file changed"; exit 1; }
[ ! -e "$out/config" ] || { echo "a command line that played nothing wrote settings"; exit 1; }
rm -rf "$out"

need_tools Xvfb xdotool
[ -x "$(dirname "$bin")/close_window" ] || { echo "SKIP: no close_window"; exit 0; }
settings() { cat "$work/config/kestravondel/settings" 2>/dev/null || true; }
# Waits (up to 20 s) for the settings file to hold the line.
settings_hold() { wait_until 20 settings_line "$1"; }
settings_line() { settings | grep -qx "$1"; }

game_start SDL_AUDIODRIVER=dummy -- --scale 1 --volume 40
[ "$(window_size)" = "640 480" ] || { echo "--scale 1 gave a window of $(window_size)"; exit 1; }
settings_hold "scale = 1" && settings_hold "volume = 40" ||
  { echo "the settings file does not hold the command line's settings:"; settings; exit 1; }
echo "--scale 1 --volume 40: a 640x480 window, remembered in the settings file"
game_close

game_launch SDL_AUDIODRIVER=dummy
[ "$(window_size)" = "640 480" ] || { echo "the remembered scale gave a window of $(window_size)"; exit 1; }
echo "started again without options: the window is 640x480 again"
game_close
[ ! -s "$work/out.txt" ] || { echo "the game printed:"; cat "$work/out.txt"; exit 1; }

# Starts the game on a settings file it cannot take (what: how it is described), with
# the options after the size: the window is SIZE and one warning holds PATTERN.
start_with_refused_settings() {
  local what="$1" size="$2" pattern="$3"
  shift 3
  game_launch SDL_AUDIODRIVER=dummy -- "$@"
  [ "$(window_size)" = "$size" ] || { echo "with $what the window is $(window_size)"; exit 1; }
  [ "$(grep -c . "$work/out.txt")" -eq 1 ] && grep -q "$pattern" "$work/out.txt" ||
    { echo "$what gave, instead of one warning:"; cat "$work/out.txt"; exit 1; }
  echo "$what: \"$(cat "$work/out.txt")\", a window of $size"
  game_close
}

printf 'volume = very loud\n\x01\x02\n' >"$work/config/kestravondel/settings"
cp "$work/config/kestravondel/settings" "$work/garbled"
start_with_refused_settings "a garbled settings file" "1280 960" "not readable (line 1)"
cmp -s "$work/garbled" "$work/config/kestravondel/settings" ||
  { echo "the garbled settings file was changed though nothing was chosen"; exit 1; }
# A remembered option given while the file cannot be taken holds for this run only.
start_with_refused_settings "--scale 1 and a garbled file" "640 480" "not remembered" --scale 1
cmp -s "$work/garbled" "$work/config/kestravondel/settings" ||
  { echo "--scale 1 wrote over the settings file the game could not read"; exit 1; }

# A FIFO (never waited on) and a link to /dev/zero (never read without end).
rm -f "$work/config/kestravondel/settings"
mkfifo "$work/config/kestravondel/settings"
start_with_refused_settings "a FIFO as the settings file" "1280 960" "it is a FIFO"
rm -f "$work/config/kestravondel/settings"
ln -s /dev/zero "$work/config/kestravondel/settings"
start_with_refused_settings "/dev/zero as the settings file" "1280 960" "it is a device"
