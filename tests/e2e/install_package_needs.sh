#!/usr/bin/env bash
# `cpack -G DEB` on a machine with only what the play command installs: without `file`
# or dpkg-dev it stops at once and says what to install, and makes no package; with a
# dpkg-shlibdeps that finds no library, the package it would make (one that installs and
# cannot start) is removed and cpack fails. With the real tools it makes a package that
# depends on SDL2, libpng and the C library.
set -euo pipefail
build="$(dirname "${KESTRAV_BIN:?}")"
for tool in cpack dpkg-deb file dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A PATH of this machine's programs without the ones named.
path_without() {  # path_without DIR PROGRAM...
  local dir="$1" f
  shift
  mkdir -p "$dir"
  for f in /usr/bin/* /usr/sbin/*; do ln -sf "$f" "$dir/"; done
  for f in "$@"; do rm -f "$dir/$f"; done
}

# package CASE PATH: cpack with that PATH into $work/CASE; its status in $status.
package() {
  status=0
  PATH="$2" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/$1" >"$work/$1.out" 2>&1 || status=$?
}

while IFS='|' read -r case missing says; do
  path_without "$work/bin-$case" $missing
  package "$case" "$work/bin-$case"
  [ "$status" -ne 0 ] || { echo "without $missing: cpack succeeded"; cat "$work/$case.out"; exit 1; }
  grep -qF "$says" "$work/$case.out" || { echo "without $missing: cpack does not say \"$says\":"; cat "$work/$case.out"; exit 1; }
  [ -z "$(find "$work/$case" -name '*.deb' 2>/dev/null)" ] || { echo "without $missing: a package was made"; exit 1; }
  echo "without $missing: cpack fails, makes no package and says \"$says\""
done <<'CASES'
nofile|file|sudo apt-get install file
nodev|dpkg-shlibdeps|sudo apt-get install dpkg-dev
neither|file dpkg-shlibdeps|sudo apt-get install file dpkg-dev
CASES

# A dpkg-shlibdeps that finds no library.
path_without "$work/bin-blind" dpkg-shlibdeps
printf '#!/bin/sh\nexit 0\n' >"$work/bin-blind/dpkg-shlibdeps"
chmod +x "$work/bin-blind/dpkg-shlibdeps"
package blind "$work/bin-blind"
[ "$status" -ne 0 ] || { echo "a package without its libraries: cpack succeeded"; cat "$work/blind.out"; exit 1; }
[ -z "$(find "$work/blind" -name '*.deb')" ] || { echo "a package without its libraries was left"; exit 1; }
echo "a package without its libraries: removed, cpack fails ($(grep -o 'does not depend on [a-z0-9]*' "$work/blind.out"))"

package real "$PATH"
[ "$status" -eq 0 ] || { echo "cpack failed with the real tools:"; cat "$work/real.out"; exit 1; }
depends="$(dpkg-deb --field "$(find "$work/real" -maxdepth 1 -name '*.deb')" Depends)"
for library in libsdl2 libpng16 libc6; do
  [[ ", $depends" == *", $library"* ]] || { echo "the package does not depend on $library: $depends"; exit 1; }
done
echo "with the real tools: the package depends on $depends"
