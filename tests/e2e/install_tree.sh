#!/usr/bin/env bash
# `cmake --install` puts exactly the game's files under the prefix: the two programs,
# the menu entry, the icon in every size of the icon theme, the two manual pages in
# section 6, the copyright file and the licence's text. Under the system's prefix (/usr,
# as the package installs it) they are laid out as Debian lays out games, the programs in games/ and
# the menu entry starting them by name; under a player's own prefix the programs go in
# bin/, where that player's PATH looks, and the menu entry starts them by their whole
# path. The menu entry is valid and names the installed icon, every icon is as large as
# its folder says, and the installed programs run without the build or source folders
# (they name neither).
set -euo pipefail
build="$(dirname "${KESTRAV_BIN:?}")"
source_dir="${KESTRAV_SOURCE_DIR:?}"
for tool in desktop-file-validate identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sizes=(16 22 24 32 48 64 128 256)

# installed_tree WHAT DIR PROGRAMS EXEC: the install in DIR holds the game's files, the
# programs in PROGRAMS/, and its menu entry starts EXEC.
installed_tree() {
  local what="$1" prefix="$2" programs="$3" exec="$4" s png got entry version status out
  {
    echo "$programs/kestrav"
    echo "$programs/roza"
    echo share/applications/kestravondel.desktop
    for s in "${sizes[@]}"; do echo "share/icons/hicolor/${s}x$s/apps/kestravondel.png"; done
    echo share/man/man6/kestrav.6.gz
    echo share/man/man6/roza.6.gz
    echo share/doc/kestravondel/copyright
    echo share/doc/kestravondel/COPYING
  } | sort >"$work/expected"
  (cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
  diff -u "$work/expected" "$work/installed" ||
    { echo "$what: the installed files differ (- expected, + installed)"; exit 1; }
  echo "$what: $(wc -l <"$work/installed") files, the programs in $programs/"

  for s in "${sizes[@]}"; do
    png="$prefix/share/icons/hicolor/${s}x$s/apps/kestravondel.png"
    got="$(identify -format '%wx%h %[channels]' "$png")"
    case "$got" in
      "${s}x$s srgba"*) ;;
      *) echo "$what: the ${s}x$s icon is $got, not ${s}x$s with transparency"; exit 1 ;;
    esac
  done
  echo "$what: icons ${sizes[*]} pixels square, with transparency"

  entry="$prefix/share/applications/kestravondel.desktop"
  desktop-file-validate "$entry" || { echo "$what: desktop-file-validate refused the menu entry"; exit 1; }
  value() { sed -n "s/^$1=//p" "$entry"; }
  [ "$(value Exec)" = "$exec" ] || { echo "$what: the menu entry starts $(value Exec), not $exec"; exit 1; }
  [ -f "$prefix/share/icons/hicolor/48x48/apps/$(value Icon).png" ] ||
    { echo "$what: the menu entry's icon \"$(value Icon)\" is not installed"; exit 1; }
  for category in Game ArcadeGame; do
    [[ ";$(value Categories)" == *";$category;"* ]] ||
      { echo "$what: the menu entry's categories \"$(value Categories)\" lack $category"; exit 1; }
  done
  echo "$what: menu entry valid, starts $(value Exec), shows icon $(value Icon), in $(value Categories)"

  for program in kestrav roza; do
    for folder in "$build" "$source_dir"; do
      if grep -qF "$(realpath "$folder")" "$prefix/$programs/$program"; then
        echo "$what: the installed $program names the folder $folder"
        exit 1
      fi
    done
  done
  version="$(cd / && "$prefix/$programs/kestrav" --version)"
  [[ "$version" =~ ^kestrav\ [0-9]+\.[0-9]+\.[0-9]+$ ]] ||
    { echo "$what: the installed kestrav --version printed \"$version\""; exit 1; }
  status=0
  out="$(cd / && "$prefix/$programs/roza" 2>&1)" || status=$?
  [ "$status" -eq 0 ] && [ -z "$out" ] ||
    { echo "$what: the installed roza ended with status $status and printed \"$out\""; exit 1; }
  echo "$what: \"$version\", roza ends with status 0 and no output, neither names the build or source folder"
}

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log"
installed_tree "the system's /usr" "$work/root/usr" games kestrav
user="$work/a player/.local"
cmake --install "$build" --prefix "$user" >"$work/install.log"
installed_tree "a player's ~/.local" "$user" bin "\"$user/bin/kestrav\""
