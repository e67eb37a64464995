# Getting the real game under Xvfb from its start to the play screen. Source this file
# after lib/xvfb.sh.
#   play_start WIN DIR   answers "n" to the instructions question until the play screen
#                        shows the ship (its wing at game pixel (15, 459) in yellow);
#                        DIR takes the screenshots. False after about 20 seconds.
# The question drops keys typed before it is asked, so "n" is typed again until taken.

play_start() {
  local win="$1" png="$2/play_start.png" i w h px py colour
  for ((i = 0; i < 40; i++)); do
    xdotool type n
    sleep 0.5
    read -r w h < <(xdotool getwindowgeometry "$win" | awk '/Geometry/ { sub("x", " ", $2); print $2 }')
    # The 4:3 picture, centred in the window.
    if ((w * 3 > h * 4)); then px=$(((w - h * 4 / 3) / 2 + 31 * h / 1920)); py=$((919 * h / 960))
    else px=$((31 * w / 1280)); py=$(((h - w * 3 / 4) / 2 + 919 * w / 1280)); fi
    window_shot "$win" "$png" 2>/dev/null || continue
    colour="$(convert "$png" -crop "1x1+$px+$py" -depth 8 txt:- | awk 'NR == 2 { print $2 }')"
    [ "$colour" = "(255,255,85)" ] && return 0
  done
  return 1
}
