# shellcheck shell=bash
# Names a game saves under and then loads, which Linux's and Windows' file names treat
# otherwise: a letter's case (Windows finds ann.sav for ANN), a character Windows drops
# (b? is saved as b.sav there), a device's name (con is saved as _con.sav there), and
# letters beyond ASCII (the same bytes of UTF-8 on both). Each row: the name saved
# under, the name loaded, and the file Windows saves. Source this file: it brings
# ../../e2e/lib/replay.sh and wine.sh (recordings, and kestrav.exe under wine) with it.
save_names_lib="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=../../e2e/lib/replay.sh
source "$save_names_lib/../../e2e/lib/replay.sh"
need_tools flock
# shellcheck source=wine.sh
source "$save_names_lib/wine.sh"
save_names=(
  "ann ANN ann.sav"
  "b? b b.sav"
  "con _con _con.sav"
  "éü£²ñ éü£²ñ éü£²ñ.sav"
)
