#!/usr/bin/env bash
# The window carries the game's icon for the window manager (_NET_WM_ICON): 64x64 and
# the very picture the desktop's 64x64 icon file holds, pixel for pixel.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/game.sh
source "$here/lib/game.sh"
need_tools Xvfb xprop xdotool convert
icon_file="$(dirname "${KESTRAV_BIN:?}")/packaging/icons/64x64/apps/kestravondel.png"
[ -f "$icon_file" ] || { echo "no $icon_file (the build draws it)"; exit 1; }

game_start
# The property's cardinals: width, height, then one ARGB pixel each, row by row.
values="$(xprop -id "$win" -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n')"
[ -n "$values" ] || { echo "the window has no _NET_WM_ICON"; exit 1; }
{ read -r w; read -r h; } <<<"$values"
[ "$w $h" = "64 64" ] || { echo "the window's icon is ${w}x$h"; exit 1; }
# The same pixels as the icon file, as ARGB numbers.
convert "$icon_file" -depth 8 rgba:"$work/icon.rgba"
expected="$(od -An -v -tu1 -w4 "$work/icon.rgba" |
  awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }')"
tail -n +3 <<<"$values" >"$work/window.txt"
echo "$expected" >"$work/file.txt"
cmp -s "$work/window.txt" "$work/file.txt" || { echo "the window's icon is not the game's:"; diff "$work/window.txt" "$work/file.txt" | head -n 5; exit 1; }
echo "_NET_WM_ICON: the game's icon at 64x64"
game_close
