# shellcheck shell=bash
# Waiting on what the game shows or does, however slow a busy machine makes each look.
# Source this file (lib/game.sh does).
#   wait_until SECONDS COMMAND...
#                  runs COMMAND again and again, a tenth of a second apart, until it
#                  succeeds (true) or SECONDS have passed on the wall clock (false). The
#                  SECONDS only bound a wait for what does not come: a look that a
#                  loaded machine makes slow is simply made again, never counted.
#   seconds_since START
#                  the seconds since $EPOCHREALTIME was START
#   within START SECONDS
#                  true while fewer than SECONDS have passed since $EPOCHREALTIME was
#                  START: for takes tried again, however many a busy machine needs

wait_until() {
  local seconds="$1" start="$EPOCHREALTIME"
  shift
  while :; do
    "$@" && return 0
    within "$start" "$seconds" || return 1
    sleep 0.1
  done
}

seconds_since() {
  awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f\n", b - a }'
}

within() {
  awk -v a="$1" -v b="$EPOCHREALTIME" -v max="$2" 'BEGIN { exit !(b - a < max) }'
}
