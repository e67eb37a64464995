# shellcheck shell=bash
# The warnings the window lays over the picture, in lines of the 8x16 font below where
# a notice shows, yellow in a white-edged box. Source this file after lib/game.sh.
#   warning_lines FILE        how many lines of yellow letters the warning box of the
#                             window's picture FILE holds (0: no warning)
#   warning_shows LINES WHAT  waits up to 20 s for the window to show a warning of at
#                             least LINES lines; otherwise says so of WHAT and fails
#   warning_goes WHAT         waits up to 30 s for the warning to go; otherwise fails

warning_lines() {
  local w h px py pw ph unit top
  read -r w h < <(identify -format '%w %h\n' "$1")
  read -r px py pw ph < <(picture_rect "$w" "$h")
  unit=$((pw / 640 < 1 ? 1 : pw / 640))
  top=$((py + 52 * ph / 480 + 5 * unit)) # the first line's top, inside the box
  pixels_of "$1" "255,255,85" "$pw" "$((ph * 160 / 480))" "$px" "$top" |
    awk -v top="$top" -v line=$((16 * unit)) '{ seen[int(($2 - top) / line)] = 1 }
      END { n = 0; for (l in seen) n++; print n }'
}

warning_has() { snap && [ "$(warning_lines "$png")" -ge "$1" ]; }
warning_none() { snap && [ "$(warning_lines "$png")" -eq 0 ]; }

warning_shows() {
  if wait_until 20 warning_has "$1"; then
    echo "$2: a warning of $(warning_lines "$png") lines over the picture"
    return 0
  fi
  echo "$2: no warning of $1 lines or more over the picture ($(warning_lines "$png") lines)"
  exit 1
}

warning_goes() {
  wait_until 30 warning_none && { echo "$1: the warning went"; return 0; }
  echo "$1: the warning is still there after 30 s"
  exit 1
}
