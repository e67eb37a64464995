# shellcheck shell=bash
# Getting the real game under Xvfb from its start to the play screen. Source this file
# after lib/game.sh.
#   play_start   answers "n" to the instructions question until the play screen shows
#                the ship (its wing at game pixel (15, 459) in yellow) in the window
#                $win. False after about 30 seconds.
# The question drops keys typed before it is asked, so "n" is typed again until taken.

play_start() {
  local png="$work/play_start.png" i w h px py pw ph colour
  for ((i = 0; i < 60; i++)); do
    xdotool type n
    sleep 0.5
    read -r w h < <(window_size)
    read -r px py pw ph < <(picture_rect "$w" "$h")
    px=$((px + 31 * pw / 1280))
    py=$((py + 919 * ph / 960))
    window_shot "$win" "$png" 2>/dev/null || continue
    colour="$(convert "$png" -crop "1x1+$px+$py" -depth 8 txt:- | awk 'NR == 2 { print $2 }')"
    [ "$colour" = "(255,255,85)" ] && return 0
  done
  return 1
}
