#!/usr/bin/env bash
# Cross-builds the Windows programs with mingw-w64 into BUILD_DIR (default
# build-windows/): kestrav.exe, kestrav.com (the game from a command prompt) and
# roza.exe, each one static program needing nothing but Windows' own DLLs, and
# kestravondel-VERSION-windows-x64.zip holding them, a short README of the keys (from
# packaging/keys.table) and files, the game's licence (LICENSE), the GPL-2's text
# (COPYING), the copyright file and the source they were built from. The program's icon is
# drawn by the icon tool, built for this machine in BUILD_DIR/native/.
# What it needs (the cross compiler, the console fonts, zip) is installed first, as the
# play command installs its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-windows}"
jobs="${KESTRAV_JOBS:-$(nproc)}"
scripts/install-deps.sh windows

# The program's icon is drawn by the game's own code, on this machine.
# shellcheck source=lib/native-icon-tool.sh
source scripts/lib/native-icon-tool.sh
icon_tool="$(native_icon_tool "$build/native" "$jobs")"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DKESTRAV_ICON_TOOL="$icon_tool" >/dev/null
cmake --build "$build" -j"$jobs" --target kestrav kestrav_console roza

# Only Windows' own DLLs may be named.
for exe in "$build/kestrav.exe" "$build/kestrav.com" "$build/roza.exe"; do
  x86_64-w64-mingw32-strip "$exe"
  dlls="$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')"
  for dll in $dlls; do
    case "$dll" in
      kernel32.dll | user32.dll | gdi32.dll | winmm.dll | shell32.dll | ole32.dll | \
        msvcrt.dll | advapi32.dll | ws2_32.dll | api-ms-win-*.dll) ;;
      *)
        echo "build-windows: $exe needs $dll, which Windows does not bring" >&2
        exit 1
        ;;
    esac
  done
done

version="$(sed -n 's/^project(kestravondel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
name="kestravondel-$version-windows-x64"
stage="$build/$name"
rm -rf "$stage" "$build/$name.zip"
mkdir -p "$stage"
cp "$build/kestrav.exe" "$build/kestrav.com" "$build/roza.exe" "$stage/"
# The game's terms, the licence's text and where the fonts come from, as Windows
# opens text files, naming each other as the zip names them.
for text in LICENSE COPYING packaging/copyright; do
  perl -0pe 's/as(\s+)COPYING\./as$1COPYING.txt./g; s/as(\s+)LICENSE(\s+)says/as$1LICENSE.txt$2says/g;
    s/packaging\/copyright(\s+)\(the(\s+)copyright file beside the programs\)/copyright.txt$1(beside$2the programs)/g' \
    "$text" | sed 's/$/\r/' >"$stage/$(basename "$text").txt"
done
# The source the programs were built from goes with them, as the licence asks: the
# files of the checkout (committed or not, without what git ignores), or without git
# the tree without its builds.
source_zip="kestravondel-$version-source.zip"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -co --exclude-standard
else
  find . \( -name .git -o -name 'build*' \) -prune -o -type f -print | sed 's|^\./||'
fi | zip -q "$stage/$source_zip" -@
# The README's keys come from the one table of them, as the manual page's do.
scripts/keys.sh text >"$build/keys.txt"
sed -e '/^@KEYS@$/{r '"$build/keys.txt" -e 'd}' -e "s/@SOURCE@/$source_zip/" packaging/windows-readme.txt |
  sed 's/$/\r/' >"$stage/README.txt"
(cd "$build" && zip -qr "$name.zip" "$name")
echo "$build/$name.zip"
