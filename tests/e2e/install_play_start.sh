#!/usr/bin/env bash
# What a player sees from the play command (./kestrav): on the first start, a line
# saying the build is configured and one line a tenth counting up to 100% (not a
# terminal here), then the game's own lines, none of CMake's or the compiler's; on a
# later start with the build up to date, only the game's own lines, and nothing left
# in the temporary folder; when the build fails, its output and a line saying so, and
# status 1. The first start and the failure
# run with a stand-in for cmake that talks as CMake and make do; the later start with
# the real cmake and this build.
set -euo pipefail
source_dir="${KESTRAV_SOURCE_DIR:?}"
build="$(dirname "${KESTRAV_BIN:?}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A tree with the play command alone, the packages all installed.
tree() {  # tree DIR
  mkdir -p "$1/scripts" "$1/bin"
  cp "$source_dir/kestrav" "$1/"
  cp "$source_dir/scripts/play.sh" "$source_dir/scripts/install-deps.sh" "$1/scripts/"
  printf '#!/bin/sh\necho "install ok installed"\n' >"$1/bin/dpkg-query"
  chmod +x "$1/bin/dpkg-query"
}

# The later start: the real build, up to date.
tree "$work/later"
ln -s "$(realpath "$build")" "$work/later/build"
mkdir "$work/tmp"
TMPDIR="$work/tmp" PATH="$work/later/bin:$PATH" "$work/later/kestrav" --version >"$work/later.out" 2>&1 ||
  { echo "a later start failed:"; cat "$work/later.out"; exit 1; }
[ -z "$(ls -A "$work/tmp")" ] || { echo "a later start left in the temporary folder:"; ls -A "$work/tmp"; exit 1; }
[ "$(wc -l <"$work/later.out")" -eq 1 ] && grep -qE '^kestrav [0-9]+\.[0-9]+\.[0-9]+$' "$work/later.out" ||
  { echo "a later start printed more than the game's line:"; cat "$work/later.out"; exit 1; }
echo "later start: \"$(cat "$work/later.out")\" alone"

# The first start, with a cmake that configures and builds as CMake and make talk.
tree "$work/first"
cat >"$work/first/bin/cmake" <<'SH'
#!/bin/sh
if [ "$1" = -S ]; then
  mkdir -p build && : >build/CMakeCache.txt
  for i in 1 2 3 4 5 6 7 8; do echo "-- Looking for something $i"; done
  echo "-- Build files have been written to: build"
  exit 0
fi
for p in 2 5 9 14 20 27 33 41 48 50 59 66 72 79 85 90 97 100; do
  echo "[ $p%] Building CXX object CMakeFiles/kestravondel.dir/part$p.cpp.o"
done
echo "[100%] Built target kestrav"
[ -z "$BUILD_FAILS" ] || { echo "part50.cpp:1:1: error: $BUILD_FAILS"; exit 2; }
printf '#!/bin/sh\necho "kestrav 1.0.0"\n' >build/kestrav && chmod +x build/kestrav
SH
chmod +x "$work/first/bin/cmake"
PATH="$work/first/bin:$PATH" "$work/first/kestrav" --version >"$work/first.out" 2>&1 ||
  { echo "the first start failed:"; cat "$work/first.out"; exit 1; }
{
  echo "Configuring the build in build/"
  for p in 2 14 20 33 41 50 66 72 85 90 100; do printf 'Building KESTRAVONDEL!: %3d%%\n' "$p"; done
  echo "kestrav 1.0.0"
} >"$work/first.expected"
diff -u "$work/first.expected" "$work/first.out" ||
  { echo "the first start's lines differ (- expected, + printed)"; exit 1; }
echo "first start: $(wc -l <"$work/first.out") lines, the progress up to 100%, then the game's"

# A failing build: its output, a line saying so, status 1.
rm -rf "$work/first/build"
status=0
BUILD_FAILS="expected ';'" PATH="$work/first/bin:$PATH" "$work/first/kestrav" --version \
  >"$work/failed.out" 2>&1 || status=$?
[ "$status" -eq 1 ] || { echo "a failed build ended the play command with status $status"; exit 1; }
for line in "part50.cpp:1:1: error: expected ';'" "[ 27%] Building CXX object" \
  "Building the game failed (the build's output above)."; do
  grep -qF "$line" "$work/failed.out" || { echo "a failed build does not show \"$line\":"; cat "$work/failed.out"; exit 1; }
done
! grep -q "kestrav 1.0.0" "$work/failed.out" || { echo "the game started after a failed build"; exit 1; }
echo "failed build: status 1, the build's output shown"
