# shellcheck shell=bash
# What the window's benchmarks share. Source it from the project's root folder.
#   bench_needs NAME BUILD_DIR PROBE
#                 the game and the X client PROBE of BUILD_DIR must be built
#                 ($KESTRAV_BIN and $probe are set); loads the end-to-end tests'
#                 helpers for starting the game under Xvfb
bench_needs() {
  local name="$1" build="$2" f
  export KESTRAV_BIN="$PWD/$build/kestrav"
  probe="$PWD/$build/$3"
  for f in "$KESTRAV_BIN" "$probe"; do
    [[ -x "$f" ]] || { echo "$name: no $f (build it first; the X clients need libxtst-dev)" >&2; exit 2; }
  done
  # shellcheck source=../../tests/e2e/lib/game.sh
  source tests/e2e/lib/game.sh
  # shellcheck source=../../tests/e2e/lib/play_start.sh
  source tests/e2e/lib/play_start.sh
  need_tools Xvfb xdotool import convert
}
