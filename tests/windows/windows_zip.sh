#!/usr/bin/env bash
# The Windows zip as a player unpacks it: kestrav.exe, kestrav.com and roza.exe; a
# README.txt in CR LF lines naming exactly the keys the manual page names (the one
# table of them made both), with no menus and no key that leaves anything but a
# replay, written for Windows alone (no sentence of Linux's), saying what the first
# start of an unsigned program brings and where the game keeps its files; the game's
# terms (GPL-2.0-or-later), the GPL-2's whole text and the fonts' copyright file, none
# of them pointing to a file only Debian has or naming a file as the zip does not; and
# the source the programs were built from.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../e2e/lib/keys.sh
source "$here/../e2e/lib/keys.sh"
windows_dir="${KESTRAV_WINDOWS_DIR:?}"
build="$(dirname "${KESTRAV_HEADLESS_BIN:?}")"
command -v unzip >/dev/null || { echo "SKIP: unzip is not installed"; exit 0; }
zips=("$windows_dir"/kestravondel-*-windows-x64.zip)
[ -f "${zips[0]}" ] || { echo "no zip in $windows_dir"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unzip -q "${zips[0]}" -d "$work"
folder="$(find "$work" -mindepth 1 -maxdepth 1 -type d)"
for file in kestrav.exe kestrav.com roza.exe README.txt LICENSE.txt COPYING.txt copyright.txt; do
  [ -f "$folder/$file" ] || { echo "the zip holds no $file"; ls "$folder"; exit 1; }
done
for file in README.txt LICENSE.txt COPYING.txt copyright.txt; do
  [ "$(grep -vc $'\r$' "$folder/$file")" = 0 ] || { echo "$file has lines not ended by CR LF"; exit 1; }
done
readme="$folder/README.txt"

text_keys "$readme" >"$work/zip.keys"
man_keys "$build/packaging/kestrav.6" >"$work/man.keys"
diff -u "$work/man.keys" "$work/zip.keys" || { echo "README.txt and kestrav(6) name other keys"; exit 1; }
echo "README.txt names the $(wc -l <"$work/zip.keys") keys kestrav(6) names"
if grep -niE 'menu|escape +(leave|quit|back)' "$readme"; then
  echo "README.txt speaks of menus or of Escape leaving"
  exit 1
fi
echo "README.txt: no menus, Escape only stops a replay"

grep -q "either version 2 of the License, or (at your option) any later version" "$folder/LICENSE.txt" ||
  { echo "LICENSE.txt does not give the terms GPL-2.0-or-later"; exit 1; }
tr -d '\r' <"$folder/COPYING.txt" >"$work/COPYING"
grep -q "GNU GENERAL PUBLIC LICENSE" "$work/COPYING" && grep -q "Version 2, June 1991" "$work/COPYING" &&
  grep -q "END OF TERMS AND CONDITIONS" "$work/COPYING" ||
  { echo "COPYING.txt is not the whole GPL-2"; exit 1; }
if grep -n "/usr/share" "$folder"/*.txt; then
  echo "a text of the zip points into a Debian system's files"
  exit 1
fi
echo "the zip holds LICENSE.txt (GPL-2.0-or-later), COPYING.txt (the GPL-2, $(wc -l <"$work/COPYING") lines) and copyright.txt"

if grep -niE 'linux|xkill|SIGHUP|SIGTERM|SIGINT|C:\\ drive' "$readme"; then
  echo "README.txt speaks of what only Linux has"
  exit 1
fi
for want in "Windows protected your PC" 'delete this folder and the folder' '%APPDATA%\kestravondel' \
  'kestrav --help' '%ERRORLEVEL%'; do
  grep -qF -- "$want" "$readme" || { echo "README.txt does not say \"$want\""; exit 1; }
done
echo "README.txt: for Windows alone, the first start's warning and where the files are"

# The texts name each other as the zip does: COPYING.txt, LICENSE.txt, copyright.txt.
if grep -nE 'packaging/|(COPYING|LICENSE)([^.]|\.[^t]|$)' "$folder"/*.txt | grep -v '^[^:]*COPYING.txt:'; then
  echo "a text of the zip names a file by a name the zip does not use"
  exit 1
fi
echo "the texts name COPYING.txt, LICENSE.txt and copyright.txt as the zip holds them"

sources=("$folder"/kestravondel-*-source.zip)
[ -f "${sources[0]}" ] || { echo "the zip holds no source"; ls "$folder"; exit 1; }
grep -qF "$(basename "${sources[0]}")" "$readme" || { echo "README.txt does not name the source"; exit 1; }
listing="$(unzip -Z1 "${sources[0]}")"
for want in CMakeLists.txt core/run/win32_main.cpp platform/win32/win32_window.cpp roza/main.cpp COPYING; do
  grep -qx "$want" <<<"$listing" || { echo "the source holds no $want"; exit 1; }
done
echo "the zip holds the source: $(wc -l <<<"$listing") files"
