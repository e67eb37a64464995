#!/usr/bin/env bash
# kestrav.com, the game from a command prompt, under wine: the prompt waits for the game
# and gets its exit status (%ERRORLEVEL%), the game's text comes through it in UTF-8,
# and kestrav.com carries the game's icon and a version resource.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../e2e/lib/game.sh
source "$here/../e2e/lib/game.sh"
need_tools flock
# shellcheck source=lib/wine.sh
source "$here/lib/wine.sh"
com="$windows_dir/kestrav.com"
[ -f "$com" ] || { echo "no kestrav.com beside kestrav.exe"; exit 1; }

# prompt LINE: what cmd prints for LINE typed in the build's folder, CR LF as LF.
prompt() {
  (cd "$windows_dir" && DISPLAY="" "$wine" cmd /c "$1" 2>&1) | tr -d '\r'
  "$wineserver" -w
}

said="$(prompt 'kestrav --version & echo status %ERRORLEVEL%')"
[[ "$said" == *"kestrav "[0-9]*.[0-9]*.[0-9]*"status 0"* || "$said" == *"status 0"*"kestrav "[0-9]* ]] ||
  { echo "kestrav --version at the prompt: $said"; exit 1; }
grep -qx "kestrav [0-9]*\.[0-9]*\.[0-9]*" <<<"$said" || { echo "no version line in: $said"; exit 1; }
echo "at the prompt, kestrav --version: $(grep -x 'kestrav .*' <<<"$said"), status 0"
said="$(prompt 'kestrav --scale 9 & echo status %ERRORLEVEL%')"
grep -qx "status 2" <<<"$said" || { echo "kestrav --scale 9 at the prompt: $said"; exit 1; }
grep -qF -- '--scale takes a whole number from 1 to 8, not "9"' <<<"$said" ||
  { echo "kestrav --scale 9 at the prompt said: $said"; exit 1; }
echo "at the prompt, kestrav --scale 9: refused, status 2"

# A name beyond ASCII comes out as the player typed it, in UTF-8.
folder="$TMPDIR/Åsa Öberg"
mkdir -p "$folder"
status=0
said="$(DISPLAY="" "$wine" "$com" --state "$(winpath "$folder")" 2>&1)" || status=$?
"$wineserver" -w
[ "$status" = 2 ] && [[ "$said" == *"Åsa Öberg"*"not a regular file"* ]] ||
  { echo "--state at a folder of a non-ASCII name: status $status: $said"; exit 1; }
echo "a non-ASCII name said in UTF-8, status 2"

objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || { echo "SKIP: $objdump is not installed"; exit 0; }
headers="$("$objdump" -p "$com")"
grep -q "Subsystem.*(Windows CUI)" <<<"$headers" || { echo "kestrav.com is no console program"; exit 1; }
texts="$(strings -el "$com")"
for want in ProductName KESTRAVONDEL! OriginalFilename kestrav.com CompanyName LegalCopyright; do
  grep -qxF -- "$want" <<<"$texts" || { echo "kestrav.com's version resource has no \"$want\""; exit 1; }
done
echo "kestrav.com: a console program with the game's version resource"
