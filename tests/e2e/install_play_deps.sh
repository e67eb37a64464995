#!/usr/bin/env bash
# What the play command and the test command ask apt and npm for on a machine where no
# package is installed yet (dpkg-query, apt-get, npm and sudo are stand-ins that note
# their calls): the play command asks apt for the compiler, CMake, make, pkg-config,
# SDL2, libpng, zlib and the console fonts, and for no browser, cross compiler,
# debootstrap, clang, X test tool or test library, and never runs npm; the test command
# asks for all of that and the rest, each package once; the Windows build's asks for
# the cross compiler, the console fonts and zip, and for no test package; each says
# which packages it installs; a failing apt
# shows its output and fails the command.
set -euo pipefail
source_dir="${KESTRAV_SOURCE_DIR:?}"
# shellcheck source=lib/test_only_packages.sh
source "$(dirname "$0")/lib/test_only_packages.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
stand_in() {  # stand_in NAME BODY
  printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
stand_in dpkg-query 'exit 1'
stand_in apt-get 'echo "$*" >>"$CALLS/apt"; [ -z "$APT_FAILS" ] || { echo "E: $APT_FAILS"; exit 100; }'
stand_in npm 'echo "$*" >>"$CALLS/npm"'
stand_in sudo 'exec "$@"'

run() {  # run WHAT: scripts/install-deps.sh WHAT with the stand-ins; output in $work/WHAT.out
  mkdir -p "$work/$1"
  PATH="$work/bin:$PATH" CALLS="$work/$1" APT_FAILS="${APT_FAILS:-}" \
    "$source_dir/scripts/install-deps.sh" "$1" >"$work/$1.out" 2>&1
}
installed() {  # installed WHAT: the packages of WHAT's apt-get install, one a line
  sed -n 's/^install .*--no-install-recommends //p' "$work/$1/apt" | tr ' ' '\n' | sort
}

run play || { echo "install-deps.sh play failed:"; cat "$work/play.out"; exit 1; }
installed play >"$work/play.list"
for p in g++ cmake make pkg-config libsdl2-dev libpng-dev zlib1g-dev console-data; do
  grep -qxF "$p" "$work/play.list" || { echo "the play command does not install $p"; exit 1; }
done
if test_only_packages "$work/play.list" >"$work/wrong"; then
  echo "the play command asks apt for test packages:" $(cat "$work/wrong"); exit 1
fi
[ ! -e "$work/play/npm" ] || { echo "the play command ran npm $(cat "$work/play/npm")"; exit 1; }
said="$(sed -n 's/^Installing \([0-9]*\) Debian packages: //p' "$work/play.out" | tr ' ' '\n' | sort)"
[ "$said" = "$(cat "$work/play.list")" ] ||
  { echo "the play command does not say what it installs:"; cat "$work/play.out"; exit 1; }
echo "play: apt-get install $(tr '\n' ' ' <"$work/play.list")(no test package, no npm)"

# What scripts/build-windows.sh asks for: the cross compiler, the console fonts and zip,
# and nothing only its tests use (wine) or other tests.
run windows || { echo "install-deps.sh windows failed:"; cat "$work/windows.out"; exit 1; }
installed windows >"$work/windows.list"
for p in g++-mingw-w64-x86-64-posix console-data console-setup-linux zip cmake make; do
  grep -qxF "$p" "$work/windows.list" || { echo "the Windows build does not install $p"; exit 1; }
done
if test_only_packages "$work/windows.list" | grep -vx 'g++-mingw-w64-x86-64-posix' >"$work/wrong"; then
  echo "the Windows build asks apt for test packages:" $(cat "$work/wrong"); exit 1
fi
echo "windows: apt-get install $(tr '\n' ' ' <"$work/windows.list")(no test package)"

run test || { echo "install-deps.sh test failed:"; cat "$work/test.out"; exit 1; }
installed test >"$work/test.list"
[ "$(uniq -d "$work/test.list")" = "" ] || { echo "the test command names packages twice:" $(uniq -d "$work/test.list"); exit 1; }
missing="$(sort -u "$work/play.list" "$work/windows.list" | comm -23 - "$work/test.list")"
[ -z "$missing" ] || { echo "the test command does not install" $missing; exit 1; }
for p in libgtest-dev xvfb chromium emscripten clang debootstrap; do
  grep -qxF "$p" "$work/test.list" || { echo "the test command does not install $p"; exit 1; }
done
echo "test: apt-get install $(wc -l <"$work/test.list") packages, the play command's among them"

status=0
APT_FAILS="Unable to locate package cmake" run play || status=$?
[ "$status" -ne 0 ] || { echo "install-deps.sh play succeeded although apt-get failed"; exit 1; }
grep -q "E: Unable to locate package cmake" "$work/play.out" ||
  { echo "a failing apt-get's output is not shown:"; cat "$work/play.out"; exit 1; }
echo "a failing apt-get: status $status, its output shown"
