#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, for playing or for testing:
#   scripts/install-deps.sh play     what building and starting the game needs (./kestrav)
#   scripts/install-deps.sh windows  what cross-building the Windows zip needs
#                                    (scripts/build-windows.sh)
#   scripts/install-deps.sh test     all that and everything the tests, the browser build,
#                                    the benchmarks and the package check need, and the
#                                    browser test's driver from npm (scripts/test.sh)
#   scripts/install-deps.sh --print play|windows|test   only prints the list, one a line
# It says which packages it installs; apt's own talk is kept in a log shown only if
# apt fails.
set -euo pipefail
cd "$(dirname "$0")/.."
print=0
if [ "${1:-}" = --print ]; then
  print=1
  shift
fi
what="${1:-}"

# Building and playing: a C++ compiler, CMake and make, SDL2, X11 and its shared-memory
# extension, libpng and zlib, and the console fonts the glyph tables are made from.
play_packages=(
  cmake make g++ pkg-config
  libsdl2-dev libx11-dev libxext-dev libpng-dev zlib1g-dev
  console-data console-setup-linux
)
# Cross-building the Windows programs and their zip: everything playing needs (the
# program's icon is drawn by a native build of the game's own code), mingw-w64 and zip.
windows_packages=(
  "${play_packages[@]}"
  g++-mingw-w64-x86-64-posix zip
)
# Testing, one concern a line (add a line for a new one).
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev              # unit tests, benchmarks
  python3                                                 # test and benchmark scripts
  xvfb xauth xdotool x11-apps x11-xserver-utils x11-utils # window tests under Xvfb
  openbox imagemagick libxtst-dev libxdamage-dev
  emscripten node-acorn chromium                          # the browser build and its test
  chromium-sandbox                                        # chromium where user namespaces are restricted
  wine64 unzip                                            # the Windows build's test under wine
  clang libclang-rt-14-dev                                # fuzz targets
  desktop-file-utils man-db dpkg-dev file debootstrap     # the package and its clean root
  libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql-15 # the score board and its tests
  strace                                                  # the window benchmark's system calls
)

case "$what" in
  play) packages=("${play_packages[@]}") ;;
  windows) packages=("${windows_packages[@]}") ;;
  test)
    # Each package once, in the order the lists name them.
    mapfile -t packages < <(printf '%s\n' "${play_packages[@]}" "${windows_packages[@]}" \
      "${test_packages[@]}" | awk '!seen[$0]++')
    # The browser test runs on Node.js with npm (the machine's own, or Debian's).
    command -v npm >/dev/null || packages+=(nodejs npm)
    ;;
  *)
    echo "usage: scripts/install-deps.sh [--print] play|windows|test" >&2
    exit 2
    ;;
esac
if [ "$print" -eq 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  log="$(mktemp)"
  trap 'rm -f "$log"' EXIT
  export DEBIAN_FRONTEND=noninteractive
  if ! { "${sudo[@]}" apt-get update -q && "${sudo[@]}" apt-get install -y -q \
    --no-install-recommends "${missing[@]}"; } >"$log" 2>&1 </dev/null; then
    cat "$log" >&2
    echo "Installing the packages failed (apt-get's output above)." >&2
    exit 1
  fi
fi

if [ "$what" = test ]; then
  # The browser test's driver: puppeteer-core from npm, which downloads no browser (the
  # test drives Debian's chromium).
  if [ ! -d tests/web/node_modules/puppeteer-core ]; then
    npm ci --prefix tests/web --no-audit --no-fund
  fi
fi
