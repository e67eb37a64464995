#!/usr/bin/env bash
# The Debian package on a fresh Debian 12: builds the .deb, makes a clean minimal root
# with debootstrap from the Debian mirror this machine's apt uses, and in it checks that
# what the play command installs would bring no test package along, that the package
# installs with its dependencies from the mirror, that its programs are in /usr/games
# and its manual pages in section 6, that `kestrav --version` and `roza` run from a
# player's PATH, that the menu entry's command starts the game's window (under Xvfb)
# and the window's class is the one the menu entry names, that `man 6 kestrav` shows
# the page, that desktop-file-validate passes the menu entry, and that purging the
# package leaves no file behind. Needs root (debootstrap and chroot). Where the machine's
# apt sources name no Debian 12 mirror, it says so and checks nothing (status 0).
#   scripts/test-package.sh [BUILD_DIR]
# KESTRAV_TEST_ROOT_CACHE=FILE.tar keeps the clean root (before the package) in FILE.tar
# and starts from it next time instead of running debootstrap again.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=../tests/e2e/lib/test_only_packages.sh
source tests/e2e/lib/test_only_packages.sh
build="${1:-build}"

if [ "$(id -u)" -ne 0 ]; then
  echo "test-package: needs root for debootstrap and chroot" >&2
  exit 2
fi
for tool in debootstrap cpack chroot unshare; do
  command -v "$tool" >/dev/null || { echo "test-package: $tool is not installed" >&2; exit 2; }
done

# The first Debian 12 mirror this machine's apt uses for binary packages (one-line or
# deb822 sources).
debian_mirror() {
  local files=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
  local f
  for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    awk '
      /^deb[ \t]/ { for (i = 2; i <= NF; i++) if ($i !~ /^\[/) break
                    if ($(i + 1) == "bookworm") { print $i; exit } }
      /^Types:/   { binary = 0; for (i = 2; i <= NF; i++) if ($i == "deb") binary = 1 }
      /^URIs:/    { uri = $2 }
      /^Suites:/  { for (i = 2; i <= NF; i++) if ($i == "bookworm") found = 1 }
      /^$/        { if (binary && found && uri) { print uri; exit } uri = ""; found = 0; binary = 0 }
      END         { if (binary && found && uri) print uri }' "$f"
  done | head -n 1
}
mirror="$(debian_mirror)"
if [ -z "$mirror" ]; then
  echo "test-package: skipped: this machine's apt sources (/etc/apt/sources.list," \
    "/etc/apt/sources.list.d/) name no Debian 12 (bookworm) mirror to make a clean root from"
  exit 0
fi

started=$SECONDS
step() { printf '[%4ds] %s\n' $((SECONDS - started)) "$*"; }

step "building the package in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target kestrav roza desktop_files >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/kestravondel_*_amd64.deb)"
echo "        $(basename "$deb"): Depends: $(dpkg-deb -f "$deb" Depends)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"

# Runs a shell command in the root, with its own /proc in a mount namespace of its own
# (so nothing stays mounted whatever happens).
in_root() {
  unshare --mount --fork sh -c 'mount -t proc proc "$0/proc" && exec chroot "$0" /bin/sh -ec "$1"' \
    "$root" "$1"
}

# Runs apt-get with ARGS in the root, its talk kept in a log shown only when it fails.
apt_in_root() {
  in_root "export DEBIAN_FRONTEND=noninteractive; apt-get -q $1" >"$work/apt.log" 2>&1 ||
    { echo "apt-get $1 failed:"; cat "$work/apt.log"; exit 1; }
}

passed=0
failed=0
verdict() {  # verdict WHAT STATUS: counts and prints one check's outcome
  if [ "$2" -eq 0 ]; then
    echo "  ok   $1"
    passed=$((passed + 1))
  else
    echo "  FAIL $1 (status $2)"
    failed=$((failed + 1))
  fi
}

cache="${KESTRAV_TEST_ROOT_CACHE:-}"
if [ -n "$cache" ] && [ -f "$cache" ]; then
  step "unpacking the clean Debian 12 root kept in $cache"
  mkdir "$root"
  tar -C "$root" -xf "$cache"
else
  step "debootstrap: a minimal Debian 12 root from $mirror"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log"; exit 1; }
  if [ -n "$cache" ]; then
    mkdir -p "$(dirname "$cache")"
    tar -C "$root" -cf "$cache" .
  fi
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
apt_in_root update

# What `./kestrav` would have apt install on this fresh system, as apt resolves it.
step "what the play command installs on a fresh Debian 12 (apt-get -s)"
apt_in_root "install -s --no-install-recommends $(scripts/install-deps.sh --print play | tr '\n' ' ')"
awk '$1 == "Inst" { print $2 }' "$work/apt.log" >"$work/play.list"
echo "        $(wc -l <"$work/play.list") packages"
if test_only_packages "$work/play.list" >"$work/wrong"; then
  verdict "the play command brings no test package along; it brings:$(tr '\n' ' ' <"$work/wrong")" 1
else
  verdict "the play command brings no test package along" 0
fi

# The tools the checks use, none of which the package needs.
step "installing the checks' tools in the root (man-db, desktop-file-utils, xvfb)"
apt_in_root "install -y --no-install-recommends man-db desktop-file-utils xvfb xauth x11-utils"
apt_in_root clean
cp "$deb" "$root/tmp/kestravondel.deb"

# Every path in the root but the package manager's own records, caches, logs and the
# scratch folders.
list_files() {
  in_root 'find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
      -o -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/cache -o -path /var/log \) -prune \
      -o -print | sort'
}

step "installing the package's dependencies alone"
depends="$(dpkg-deb -f "$deb" Depends)"
apt_in_root "satisfy -y --no-install-recommends '$depends'"
list_files >"$work/before"

step "apt-get install ./kestravondel.deb"
apt_in_root "install -y --no-install-recommends /tmp/kestravondel.deb"
grep -E "^(Unpacking|Setting up)" "$work/apt.log" | sed 's/^/        /'

# The PATH a player logs in with on this system (Debian's has /usr/games).
player_path="$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' "$root/etc/login.defs")"
echo "        a player's PATH: $player_path"
check() {  # check WHAT COMMAND: runs COMMAND in the root with a player's PATH; prints its output
  local out status=0
  out="$(in_root "export PATH='$player_path'; $2" 2>&1)" || status=$?
  verdict "$1" "$status"
  [ -z "$out" ] || printf '%s\n' "$out" | sed 's/^/         | /'
}

step "checks in the root"
check "the programs are in /usr/games, the manual pages in section 6, nothing in /usr/bin" \
  'files="$(dpkg -L kestravondel)"
   for f in /usr/games/kestrav /usr/games/roza /usr/share/man/man6/kestrav.6.gz \
       /usr/share/man/man6/roza.6.gz; do
     printf "%s\n" "$files" | grep -qxF "$f" || { echo "the package lacks $f"; exit 1; }
   done
   ! printf "%s\n" "$files" | grep -E "^/usr/(s?bin|local)/" && echo /usr/games: $(ls /usr/games)'
check "kestrav --version from PATH" 'cd / && command -v kestrav && kestrav --version'
check "roza from PATH: status 0, no output" \
  'cd / && command -v roza && out="$(roza a b </dev/null 2>&1)" && [ -z "$out" ]'
check "kestrav without a display says so and fails" \
  'cd / && ! env -u DISPLAY kestrav 2>&1 </dev/null && env -u DISPLAY kestrav 2>&1 </dev/null | grep -q "no display"'
check "desktop-file-validate the menu entry" \
  'desktop-file-validate /usr/share/applications/kestravondel.desktop && grep -E "^(Exec|Icon|Categories)=" /usr/share/applications/kestravondel.desktop'
# The menu entry's command line, started as the desktop would under an X server: the
# game's window must show up and the game must say nothing.
cat >"$root/tmp/window_check.sh" <<'SH'
command="$(sed -n 's/^Exec=//p' /usr/share/applications/kestravondel.desktop)"
$command >/tmp/game.txt 2>&1 &
game=$!
for _ in $(seq 1 300); do
  window="$(xwininfo -root -tree | grep -F '"KESTRAVONDEL!"')" && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
[ -n "$window" ] || { kill "$game"; echo "no window; the game said:"; cat /tmp/game.txt; exit 1; }
echo "\"$command\" opened:$window"
# A desktop ties the window to its menu entry by the window's class.
class="$(xprop -id "$(echo "$window" | awk '{ print $1; exit }')" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')"
kill "$game" 2>/dev/null
wanted="$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/kestravondel.desktop)"
[ "$class" = "${wanted:-kestravondel}" ] ||
  { echo "the window's class is \"$class\", the menu entry's \"${wanted:-kestravondel}\""; exit 1; }
echo "window class \"$class\", as the menu entry's StartupWMClass says"
[ ! -s /tmp/game.txt ] || { echo "the game said:"; cat /tmp/game.txt; exit 1; }
SH
# A player, not root, with a home in the scratch folder: what the game keeps there is
# the player's, not the package's.
check "the menu entry's command opens the game's window under Xvfb, of the entry's class" \
  'mkdir -p /tmp/player && chown nobody:nogroup /tmp/player
   HOME=/tmp/player SDL_AUDIODRIVER=dummy setpriv --reuid=nobody --regid=nogroup --clear-groups \
     xvfb-run -a -s "-screen 0 1280x1024x24" sh /tmp/window_check.sh'
check "man 6 kestrav shows the page" \
  'MANWIDTH=80 man 6 kestrav 2>&1 | sed -n "1p;/^NAME/,/^$/p" | grep -v "^$" && MANWIDTH=80 man 6 kestrav | grep -q "^KEYS"'
check "man 6 roza shows the page" 'MANWIDTH=80 man 6 roza | head -n 1'

step "apt-get purge kestravondel"
apt_in_root "purge -y kestravondel"
grep -E "^(Removing|Purging)" "$work/apt.log" | sed 's/^/        /'
if in_root 'dpkg-query -W kestravondel' >/dev/null 2>&1; then
  echo "  FAIL dpkg still knows the package after the purge"
  failed=$((failed + 1))
fi
list_files >"$work/after"
if diff -u "$work/before" "$work/after" >"$work/diff"; then
  echo "  ok   purging left nothing behind ($(wc -l <"$work/before") paths before and after)"
  passed=$((passed + 1))
else
  echo "  FAIL purging changed the files (- before the install, + after the purge):"
  grep '^[-+]/' "$work/diff" | sed 's/^/         | /'
  failed=$((failed + 1))
fi
step "done"
echo "test-package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
