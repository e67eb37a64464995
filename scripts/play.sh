#!/usr/bin/env bash
# Builds the game if needed and starts it. The first start installs what building needs
# and builds the game (and what `cmake --install build` installs), saying so in a few
# lines with a progress figure; the build's output is shown only if the build fails.
# Later starts print only the game's own lines.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if [ ! -f build/CMakeCache.txt ]; then
  echo "Configuring the build in build/"
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1 || {
    cat "$log" >&2
    echo "Configuring the build failed (CMake's output above)." >&2
    exit 1
  }
fi
# make's own progress ("[ 42%] Building ...") becomes one line that counts up when
# something is built (on a terminal; elsewhere a line every tenth); nothing is printed
# when everything is up to date.
[ -t 1 ] && terminal=1 || terminal=0
status=0
cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target kestrav roza desktop_files 2>&1 | tee "$log" |
  awk -v terminal="$terminal" '
    /^\[ *[0-9]+%\] (Building|Linking|Generating|Drawing|Making)/ {
      match($0, /[0-9]+%/)
      percent = substr($0, RSTART, RLENGTH - 1) + 0
      if (started && percent <= shown) next
      if (terminal) printf "\rBuilding KESTRAVONDEL!: %3d%%", percent
      else if (!started || int(percent / 10) > int(shown / 10))
        printf "Building KESTRAVONDEL!: %3d%%\n", percent
      started = 1
      shown = percent
      fflush()
    }
    END { if (terminal && started) print "" }' || status=$?
if [ "$status" -ne 0 ]; then
  cat "$log" >&2
  echo "Building the game failed (the build's output above)." >&2
  exit 1
fi
# exec replaces this shell, so its exit trap would never run.
rm -f "$log"
trap - EXIT
exec build/kestrav "$@"
