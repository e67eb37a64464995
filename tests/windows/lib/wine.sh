# shellcheck shell=bash
# kestrav.exe, the Windows build in $KESTRAV_WINDOWS_DIR, under wine, for end-to-end
# tests. Source this file after ../e2e/lib/game.sh. It skips the test when wine or
# the build is missing, and sets KESTRAV_BIN to kestrav.exe under wine, so game_start
# and the rest of game.sh play it in Xvfb like the Linux window. The test goes on in
# the C.UTF-8 locale, whatever the machine's.
#   exe ARG...        runs kestrav.exe without a display; its output goes to stdout
#   winpath FILE      FILE as kestrav.exe names it (the Z: drive is the Linux root)
#   $appdata          the game's folder under %APPDATA% (its settings and saves)
# The tests share one wine prefix beside the build, made once: each test holds it
# alone, and starts with no settings and no saves.
wine="$(command -v wine64 || command -v wine || true)"
wineserver="$(command -v wineserver || true)"
[ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64 && wineserver=/usr/lib/wine/wineserver64
[ -n "$wine" ] && [ -n "$wineserver" ] || { echo "SKIP: wine is not installed"; exit 0; }
windows_dir="${KESTRAV_WINDOWS_DIR:?}"
[ -f "$windows_dir/kestrav.exe" ] || { echo "no kestrav.exe in $windows_dir"; exit 1; }

# Wine turns the command line's bytes into Windows' characters, and xdotool a name's
# letters into key presses, by the locale's character set: without one (LANG unset, as
# on a fresh Debian) both know only ASCII, and a path or a name with an accented letter
# is lost. The tests' own UTF-8 locale, whatever the machine's.
export LC_ALL=C.UTF-8
export WINEPREFIX="$windows_dir/wine"
export WINEDEBUG=-all
# No sound card (the game plays silently then), and no offer to install .NET or a
# browser engine into the prefix.
export WINEDLLOVERRIDES="winealsa.drv,winepulse.drv,wineoss.drv=d;mscoree,mshtml=d"
exec 8>"$windows_dir/wine.lock"
flock 8
# Wine keeps its server's socket in a folder of the temporary directory, and the
# wrapper below needs a folder too: the tests use a temporary directory of their own
# beside the prefix, emptied as each starts, so that nothing is left in the machine's.
export TMPDIR="$windows_dir/tmp"
mkdir -p "$TMPDIR"
# Wine's processes stay bound to the display they started on: none of an earlier test
# (or of a run without a display) may linger.
"$wineserver" -k 2>/dev/null || true
find "$TMPDIR" -mindepth 1 -delete
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  DISPLAY="" "$wine" wineboot -i >/dev/null 2>&1
  # The prefix's first programs (its desktop among them) must be gone before the game
  # starts on a display: a window made beside them could not open.
  "$wineserver" -w
fi
appdata="$(find "$WINEPREFIX/drive_c/users" -mindepth 3 -maxdepth 3 -path '*/AppData/Roaming' | head -n 1)"
[ -n "$appdata" ] || { echo "no AppData folder in the wine prefix"; exit 1; }
appdata="$appdata/kestravondel"
rm -rf "$appdata"

wine_bin="$(mktemp -d)"
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine" "$windows_dir/kestrav.exe" >"$wine_bin/kestrav"
chmod +x "$wine_bin/kestrav"
export KESTRAV_BIN="$wine_bin/kestrav"

exe() {
  local status=0
  DISPLAY="" "$KESTRAV_BIN" "$@" || status=$?
  "$wineserver" -w
  return "$status"
}

winpath() {
  echo "Z:$1"
}
