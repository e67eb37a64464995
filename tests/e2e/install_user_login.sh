#!/usr/bin/env bash
# A player's own install: `cmake --install build --prefix ~/.local`, then a login shell
# of a new user (Debian's ~/.profile from /etc/skel) finds `kestrav` and `roza` on its
# PATH, `man 6 kestrav` finds the page under ~/.local/share/man, and the menu entry's
# command starts the installed program.
set -euo pipefail
build="$(dirname "${KESTRAV_BIN:?}")"
[ -f /etc/skel/.profile ] || { echo "SKIP: no /etc/skel/.profile"; exit 0; }
command -v man >/dev/null || { echo "SKIP: man is not installed"; exit 0; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
home="$work/home"
mkdir -p "$home"
cp -r /etc/skel/. "$home/"
cmake --install "$build" --prefix "$home/.local" >"$work/install.log"

# login COMMAND: COMMAND in a login shell of that user, with nothing of this one's
# environment but the system's own PATH.
login() { env -i HOME="$home" USER=player LOGNAME=player bash -lc "$1" 2>&1; }
version="$(login 'cd && kestrav --version')" ||
  { echo "a login shell cannot run kestrav: $version"; login 'echo "PATH=$PATH"'; exit 1; }
[[ "$version" =~ ^kestrav\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "kestrav --version printed \"$version\""; exit 1; }
login 'command -v roza' | grep -qx "$home/.local/bin/roza" || { echo "a login shell does not find roza"; exit 1; }
echo "a login shell runs $(login 'command -v kestrav'): \"$version\""

for page in kestrav roza; do
  found="$(login "man -w 6 $page")" || { echo "man 6 $page finds nothing: $found"; exit 1; }
  [ "$found" = "$home/.local/share/man/man6/$page.6.gz" ] || { echo "man 6 $page finds \"$found\""; exit 1; }
done
login 'MANPAGER=cat MANWIDTH=80 man 6 kestrav' | grep -q "^NAME" || { echo "man 6 kestrav shows no page"; exit 1; }
echo "man 6 kestrav and man 6 roza: the pages under ~/.local/share/man"

command="$(sed -n 's/^Exec=//p' "$home/.local/share/applications/kestravondel.desktop")"
started="$(eval "env -i $command --version")" || { echo "the menu entry's $command does not start"; exit 1; }
[ "$started" = "$version" ] || { echo "the menu entry's $command printed \"$started\""; exit 1; }
echo "the menu entry's command $command starts the installed game"
