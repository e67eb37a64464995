#!/usr/bin/env bash
# kestrav.exe carries what Explorer and the taskbar show of it: an icon group (icon 1,
# which the window's class names) of the game's icon at 16, 24, 32, 48 and 256 pixels,
# a version resource naming the product, its version, what it is, who made it and its
# copyright, and a manifest asking for Common Controls 6 (themed message boxes), no
# elevation, and naming the Windows versions it is made for. roza.exe is a windowed
# program (no console window flashes up) with the icon and a version resource. Under wine
# the window shows that icon (wine hands the class's icon to X as _NET_WM_ICON): the
# game's grey rim is in it.
set -euo pipefail
exe="${KESTRAV_WINDOWS_DIR:?}/kestrav.exe"
[ -f "$exe" ] || { echo "no kestrav.exe in $KESTRAV_WINDOWS_DIR"; exit 1; }
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || { echo "SKIP: $objdump is not installed"; exit 0; }
version="$(sed -n 's/^project(kestravondel VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"

headers="$("$objdump" -p "$exe")"
resources="$(sed -n '/The .rsrc Resource Directory section/,/Resources start/p' <<<"$headers")"
# The types at the top of the tree, and the leaf of the first name under type TYPE.
types="$(awk '/^[0-9a-f]+   Entry: ID:/ { sub(",", "", $4); print $4 }' <<<"$resources")"
for type in 0x000003 0x00000e 0x000010 0x000018; do
  grep -qx "$type" <<<"$types" || { echo "no resource of type $type; the types: $types"; exit 1; }
done
echo "resources: icons, an icon group, a version and the manifest"

# The icon group's leaf: its address (an RVA) and size, found under type 0x0e.
read -r addr size < <(awk '
  /^[0-9a-f]+   Entry: ID:/ { group = ($4 == "0x00000e,") }
  group && /Leaf: Addr:/ { gsub(",", ""); print $4, $6; exit }' <<<"$resources")
[ -n "${addr:-}" ] || { echo "no icon group leaf"; exit 1; }
base="$(awk '/^ImageBase/ { print "0x" $2 }' <<<"$headers")"
start=$((base + addr))
bytes="$("$objdump" -s -j .rsrc --start-address=$start --stop-address=$((start + size)) "$exe" |
  awk '/^ [0-9a-f]+ / { for (i = 2; i <= 5; i++) printf "%s", $i }' | cut -c1-$((size * 2)))"
# GRPICONDIR: reserved, type 1, count; then 14 bytes an image, its width first (0: 256).
count=$((16#${bytes:10:2}${bytes:8:2}))
sizes=""
for ((i = 0; i < count; i++)); do
  w=$((16#${bytes:$((12 + i * 28)):2}))
  sizes+="$([ "$w" = 0 ] && echo 256 || echo "$w") "
done
[ "$sizes" = "16 24 32 48 256 " ] || { echo "the icon group holds the sizes: $sizes"; exit 1; }
echo "the icon group holds the sizes $sizes"

texts="$(strings -el "$exe")"
for want in ProductName KESTRAVONDEL! ProductVersion "$version" FileDescription; do
  grep -qxF -- "$want" <<<"$texts" || { echo "the version resource has no \"$want\""; exit 1; }
done
for want in CompanyName LegalCopyright "the KESTRAVONDEL! developers"; do
  grep -qxF -- "$want" <<<"$texts" || { echo "the version resource has no \"$want\""; exit 1; }
done
manifest="$(strings -a "$exe")"
for want in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
  '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' \
  '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>'; do
  grep -qF -- "$want" <<<"$manifest" || { echo "the manifest has no $want"; exit 1; }
done
echo "manifest: Common Controls 6, run as invoked, made for Windows 10 and 11 among others"

roza="${KESTRAV_WINDOWS_DIR}/roza.exe"
roza_headers="$("$objdump" -p "$roza")"
grep -q "Subsystem.*(Windows GUI)" <<<"$roza_headers" || { echo "roza.exe opens a console window"; exit 1; }
roza_types="$(sed -n '/The .rsrc Resource Directory section/,/Resources start/p' <<<"$roza_headers" |
  awk '/^[0-9a-f]+   Entry: ID:/ { sub(",", "", $4); print $4 }')"
for type in 0x000003 0x00000e 0x000010; do
  grep -qx "$type" <<<"$roza_types" || { echo "roza.exe has no resource of type $type"; exit 1; }
done
roza_texts="$(strings -el "$roza")"
for want in roza.exe "$version" CompanyName LegalCopyright; do
  grep -qxF -- "$want" <<<"$roza_texts" || { echo "roza.exe's version resource has no \"$want\""; exit 1; }
done
echo "roza.exe: windowed, with the icon and version $version"

echo "version resource: KESTRAVONDEL! $version"

# shellcheck source=../e2e/lib/game.sh
source "$(dirname "$0")/../e2e/lib/game.sh"
need_tools Xvfb xdotool xprop flock
# shellcheck source=lib/wine.sh
source "$(dirname "$0")/lib/wine.sh"
game_start -- --scale 1
icon="$(xprop -id "$win" -f _NET_WM_ICON 32c _NET_WM_ICON)"
# The rim's light grey, opaque: 0xFFAAAAAA.
[[ "$icon" == *", 4289374890"* ]] || { echo "the window's icon is not the game's: ${icon:0:120}"; exit 1; }
echo "the window under wine shows the game's icon"
