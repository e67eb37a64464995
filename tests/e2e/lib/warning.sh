# shellcheck shell=bash
# The warning the window lays over the picture, in lines below where a notice shows,
# yellow in a white-edged box. Source this file after lib/game.sh.
#   warning_letters FILE    the warning's yellow letter pixels in the window's picture FILE
#   warning_shows WHAT      waits up to 10 s for the window to show a warning of several
#                           lines; otherwise says WHAT has none and fails the test
#   warning_goes WHAT       waits up to 20 s for the warning to go; otherwise fails

warning_letters() {
  local w h px py pw ph
  read -r w h < <(identify -format '%w %h\n' "$1")
  read -r px py pw ph < <(picture_rect "$w" "$h")
  pixels_of "$1" "255,255,85" "$pw" "$((ph * 100 / 480))" "$px" "$((py + ph * 52 / 480))" | wc -l
}

# The letters of a line of the 8x16 font hold about 30 pixels a character at the play
# screen's size; a warning of two lines or more holds well over a thousand.
warning_seen() { [ "$(warning_letters "$png")" -ge "$((1000 * $1))" ]; }

warning_shows() {
  local i unit w h
  for ((i = 0; i < 100; i++)); do
    snap
    read -r w h < <(identify -format '%w %h\n' "$png")
    unit=$((w / 640 < 1 ? 1 : w / 640))
    warning_seen "$((unit * unit))" && {
      echo "$1: a warning over the picture ($(warning_letters "$png") letter pixels)"
      return 0
    }
    sleep 0.1
  done
  echo "$1: no warning over the picture ($(warning_letters "$png") letter pixels)"
  exit 1
}

warning_goes() {
  local i
  for ((i = 0; i < 200; i++)); do
    snap
    [ "$(warning_letters "$png")" -eq 0 ] && { echo "$1: the warning went"; return 0; }
    sleep 0.1
  done
  echo "$1: the warning is still there after 20 s"
  exit 1
}
