#!/usr/bin/env bash
# `cmake --install` into an empty folder puts exactly the game's files there, laid out
# as Debian lays out games: the two programs in games/, the menu entry, the icon in
# every size of the icon theme, the two manual pages in section 6, the copyright file
# and the licence's text. The menu entry is valid and names the installed program and icon, every icon is
# as large as its folder says, and the installed programs run without the build or
# source folders (they name neither).
set -euo pipefail
build="$(dirname "${KESTRAV_BIN:?}")"
source_dir="${KESTRAV_SOURCE_DIR:?}"
for tool in desktop-file-validate identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

sizes=(16 22 24 32 48 64 128 256)
{
  echo games/kestrav
  echo games/roza
  echo share/applications/kestravondel.desktop
  for s in "${sizes[@]}"; do echo "share/icons/hicolor/${s}x$s/apps/kestravondel.png"; done
  echo share/man/man6/kestrav.6.gz
  echo share/man/man6/roza.6.gz
  echo share/doc/kestravondel/copyright
  echo share/doc/kestravondel/COPYING
} | sort >"$work/expected"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || { echo "the installed files differ (- expected, + installed)"; exit 1; }
echo "installed: $(wc -l <"$work/installed") files, as expected"

for s in "${sizes[@]}"; do
  png="$prefix/share/icons/hicolor/${s}x$s/apps/kestravondel.png"
  got="$(identify -format '%wx%h %[channels]' "$png")"
  case "$got" in
    "${s}x$s srgba"*) ;;
    *) echo "the ${s}x$s icon is $got, not ${s}x$s with transparency"; exit 1 ;;
  esac
done
echo "icons: ${sizes[*]} pixels square, with transparency"

entry="$prefix/share/applications/kestravondel.desktop"
desktop-file-validate "$entry" || { echo "desktop-file-validate refused the menu entry"; exit 1; }
value() { sed -n "s/^$1=//p" "$entry"; }
[ -x "$prefix/games/$(value Exec | awk '{ print $1 }')" ] ||
  { echo "the menu entry starts \"$(value Exec)\", which is not installed in games/"; exit 1; }
[ -f "$prefix/share/icons/hicolor/48x48/apps/$(value Icon).png" ] ||
  { echo "the menu entry's icon \"$(value Icon)\" is not installed"; exit 1; }
for category in Game ArcadeGame; do
  [[ ";$(value Categories)" == *";$category;"* ]] ||
    { echo "the menu entry's categories \"$(value Categories)\" lack $category"; exit 1; }
done
echo "menu entry: valid, starts $(value Exec), shows icon $(value Icon), in $(value Categories)"

for program in kestrav roza; do
  for folder in "$build" "$source_dir"; do
    if grep -qF "$(realpath "$folder")" "$prefix/games/$program"; then
      echo "the installed $program names the folder $folder"
      exit 1
    fi
  done
done
version="$(cd / && "$prefix/games/kestrav" --version)"
[[ "$version" =~ ^kestrav\ [0-9]+\.[0-9]+\.[0-9]+$ ]] ||
  { echo "the installed kestrav --version printed \"$version\""; exit 1; }
status=0
out="$(cd / && "$prefix/games/roza" 2>&1)" || status=$?
[ "$status" -eq 0 ] && [ -z "$out" ] ||
  { echo "the installed roza ended with status $status and printed \"$out\""; exit 1; }
echo "installed programs: \"$version\", roza ends with status 0 and no output, neither names the build or source folder"
