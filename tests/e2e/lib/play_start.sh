# shellcheck shell=bash
# Getting the real game under Xvfb from its start to the play screen. Source this file
# after lib/game.sh.
#   play_start [KEY]
#                answers "n" (or types KEY; nothing when KEY is "") to the
#                instructions question until the play screen shows the ship (its wing
#                at game pixel (15, 459) in yellow) in the window $win. False after
#                a minute without it, saying what the wing's pixel showed last.
#   ship_x FILE  prints the ship's x in game pixels (its reference point, the middle of
#                its wings) as a picture of the window shows it, at any window size;
#                "none" when the wings are not found.
#   ship_at X    true once a look shows the ship standing at X in the window $win
#                (false after 20 s without)
#   save_appears FILE
#                waits up to 20 s for the save file FILE; fails the test without it
# The question drops keys typed before it is asked, so "n" is typed again until taken.

play_start() {
  play_start_key="${1-n}" play_start_seen="no picture"
  wait_until 60 ship_at_start && return 0
  echo "no ship at the play screen's start: its wing's pixel, game (15, 459), showed $play_start_seen"
  return 1
}

# One look for the play screen's ship at its start, after typing the key again.
ship_at_start() {
  local png="$work/play_start.png" w h px py pw ph colour
  if [ -n "$play_start_key" ]; then xdotool type "$play_start_key"; fi
  sleep 0.4
  read -r w h < <(window_size)
  read -r px py pw ph < <(picture_rect "$w" "$h")
  px=$((px + 31 * pw / 1280))
  py=$((py + 919 * ph / 960))
  window_shot "$win" "$png" 2>/dev/null || return 1
  colour="$(convert "$png" -crop "1x1+$px+$py" -depth 8 txt:- | awk 'NR == 2 { print $2 }')"
  play_start_seen="$colour"
  [ "$colour" = "(255,255,85)" ]
}

# The wings are game row 459, 31 pixels of yellow centred on the ship's x. In a window
# whose size is no whole multiple of the picture the row is smoothed over two or three
# screen rows: the longest run of near-yellow on any of them is taken, and its middle
# is the ship's x.
ship_x() {
  local w h ox oy pw ph top bottom
  read -r w h < <(identify -format '%w %h\n' "$1")
  read -r ox oy pw ph < <(picture_rect "$w" "$h")
  top=$((oy + 459 * ph / 480))
  bottom=$((oy + (460 * ph + 479) / 480))
  convert "$1" -crop "${w}x$((bottom - top))+0+$top" +repage -depth 8 txt:- |
    awk -F '[,:() ]+' '
      function near(v, want) { return v >= want - 40 && v <= want + 40 }
      NR > 1 && near($3, 255) && near($4, 255) && near($5, 85) { print $2, $1 }' |
    sort -k1,1n -k2,2n |
    awk -v pw="$pw" -v ox="$ox" '
      BEGIN { bestlen = 0 }
      { if ($1 == row && $2 == prev + 1) { len++ } else { row = $1; start = $2; len = 1 }
        if (len > bestlen) { bestlen = len; best = start }
        prev = $2 }
      END {
        if (bestlen < 31 * pw / 640 - 3) { print "none"; exit }
        x = (best + bestlen / 2 - ox) * 640 / pw - 0.5
        print (x < 0 ? -int(-x + 0.5) : int(x + 0.5))
      }'
}

# ship_at X: true once a look shows the ship at X (keys may still wait in the buffer
# while the game holds for an enemy shot or a hit).
ship_at() {
  ship_want="$1"
  wait_until 20 ship_seen_at && return 0
  echo "the ship stands at x=$ship_seen, expected $ship_want"
  return 1
}

ship_seen_at() {
  snap
  ship_seen="$(ship_x "$png")"
  [ "$ship_seen" = "$ship_want" ]
}

save_appears() {
  wait_until 20 test -f "$1" && return 0
  echo "no $(basename "$1") in $(dirname "$1")"
  ls -la "$(dirname "$1")" || true
  exit 1
}
