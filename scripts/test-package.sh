#!/usr/bin/env bash
# The Debian package on a fresh Debian 12: builds the .deb, makes a clean minimal root
# with debootstrap from this machine's Debian mirror, and in it checks that the package
# installs with its dependencies from the mirror, that `kestrav --version` and `roza` run
# from PATH, that the menu entry's command starts the game's window (under Xvfb), that
# `man 6 kestrav` shows the page, that desktop-file-validate passes the menu entry, and
# that purging the package leaves no file behind. Needs root (debootstrap and chroot).
#   scripts/test-package.sh [BUILD_DIR]
# KESTRAV_TEST_ROOT_CACHE=FILE.tar keeps the clean root (before the package) in FILE.tar
# and starts from it next time instead of running debootstrap again.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"

if [ "$(id -u)" -ne 0 ]; then
  echo "test-package: needs root for debootstrap and chroot" >&2
  exit 2
fi
for tool in debootstrap cpack chroot unshare; do
  command -v "$tool" >/dev/null || { echo "test-package: $tool is not installed" >&2; exit 2; }
done

# The first Debian 12 mirror this machine's apt uses (one-line or deb822 sources).
debian_mirror() {
  local files=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
  local f
  for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    awk '
      /^deb[ \t]/ { for (i = 2; i <= NF; i++) if ($i !~ /^\[/) break
                    if ($(i + 1) == "bookworm") { print $i; exit } }
      /^URIs:/    { uri = $2 }
      /^Suites:/  { for (i = 2; i <= NF; i++) if ($i == "bookworm") found = 1 }
      /^$/        { if (found && uri) { print uri; exit } uri = ""; found = 0 }
      END         { if (found && uri) print uri }' "$f"
  done | head -n 1
}
mirror="$(debian_mirror)"
mirror="${mirror:-http://deb.debian.org/debian}"

started=$SECONDS
step() { printf '[%4ds] %s\n' $((SECONDS - started)) "$*"; }

step "building the package in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target kestrav roza desktop_files >/dev/null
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

cache="${KESTRAV_TEST_ROOT_CACHE:-}"
if [ -n "$cache" ] && [ -f "$cache" ]; then
  step "unpacking the clean Debian 12 root kept in $cache"
  mkdir "$root"
  tar -C "$root" -xf "$cache"
else
  step "debootstrap: a minimal Debian 12 root from $mirror"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log"; exit 1; }
  # The tools the checks use, none of which the package needs.
  step "installing the checks' tools in the root (man-db, desktop-file-utils, xvfb)"
  apt_in_root update
  apt_in_root "install -y --no-install-recommends man-db desktop-file-utils xvfb xauth x11-utils"
  apt_in_root clean
  if [ -n "$cache" ]; then
    mkdir -p "$(dirname "$cache")"
    tar -C "$root" -cf "$cache" .
  fi
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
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
apt_in_root update
apt_in_root "satisfy -y --no-install-recommends '$depends'"
list_files >"$work/before"

step "apt-get install ./kestravondel.deb"
apt_in_root "install -y --no-install-recommends /tmp/kestravondel.deb"
grep -E "^(Unpacking|Setting up)" "$work/apt.log" | sed 's/^/        /'

passed=0
failed=0
check() {  # check WHAT COMMAND: runs COMMAND in the root; prints its output
  local what="$1" out status=0
  out="$(in_root "$2" 2>&1)" || status=$?
  if [ "$status" -eq 0 ]; then
    echo "  ok   $what"
    passed=$((passed + 1))
  else
    echo "  FAIL $what (status $status)"
    failed=$((failed + 1))
  fi
  [ -z "$out" ] || printf '%s\n' "$out" | sed 's/^/         | /'
}

step "checks in the root"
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
kill "$game" 2>/dev/null
[ -n "$window" ] || { echo "no window; the game said:"; cat /tmp/game.txt; exit 1; }
echo "\"$command\" opened:$window"
[ ! -s /tmp/game.txt ] || { echo "the game said:"; cat /tmp/game.txt; exit 1; }
SH
# A player, not root, with a home in the scratch folder: what the game keeps there is
# the player's, not the package's.
check "the menu entry's command opens the game's window under Xvfb" \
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
