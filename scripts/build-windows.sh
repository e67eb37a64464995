#!/usr/bin/env bash
# Cross-builds the Windows programs with mingw-w64 into BUILD_DIR (default
# build-windows/): kestrav.exe and roza.exe, each one static program needing nothing
# but Windows' own DLLs, and kestravondel-VERSION-windows-x64.zip holding both, a short
# README of the keys (from packaging/keys.table) and files, the game's licence
# (LICENSE), the GPL-2's text (COPYING) and the copyright file. The program's icon is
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
cmake --build "$build" -j"$jobs" --target kestrav roza

# Only Windows' own DLLs may be named.
for exe in "$build/kestrav.exe" "$build/roza.exe"; do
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
cp "$build/kestrav.exe" "$build/roza.exe" "$stage/"
# The game's terms, the licence's text and where the fonts come from, as Windows
# opens text files.
for text in LICENSE COPYING packaging/copyright; do
  sed 's/$/\r/' "$text" >"$stage/$(basename "$text").txt"
done
# The README's keys come from the one table of them, as the manual page's do.
scripts/keys.sh text >"$build/keys.txt"
sed -e '/^@KEYS@$/{r '"$build/keys.txt" -e 'd}' packaging/windows-readme.txt | sed 's/$/\r/' >"$stage/README.txt"
(cd "$build" && zip -qr "$name.zip" "$name")
echo "$build/$name.zip"
