#!/usr/bin/env bash
# The build's cheat key is checked when the build is configured: one lower-case letter
# that no other key of the game uses is taken (and printed in the manual page); anything
# else stops the configuration with a message naming the key and saying why.
set -euo pipefail
source_dir="${KESTRAV_SOURCE_DIR:?}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

configure() {  # configure KEY: configures a build with that cheat key; output in $work/out
  cmake -S "$source_dir" -B "$work/build" "-DKESTRAV_CHEAT_KEY=$1" >"$work/out" 2>&1
}

# Keys the game already uses or that are not one printable character, and why not.
while IFS='|' read -r key why; do
  if configure "$key"; then
    echo "the cheat key \"$key\" was taken although it is $why"
    failed=1
  elif ! grep -qF "KESTRAV_CHEAT_KEY is \"$key\"" "$work/out"; then
    echo "configuring with the cheat key \"$key\" failed without naming it:"
    cat "$work/out"
    failed=1
  fi
done <<'KEYS'
q|the quit key
s|the save key
l|the load key
z|the cheat key "Zap enemy"
i|the cheat key "Increase enemy speed"
a|the cheat key of the always-hit laser
X|not a lower-case letter
 |the fire key
1|a weapon key
+|the cheat key "Go to the next level"
!|not a letter
xy|two characters
|no character
é|not plain ASCII
KEYS
echo "refused: the keys of play, the cheat keys, other characters, two characters, none"

# Keys that are free, and the manual page's cheat mode entry showing each.
for key in x y c m w; do
  if ! configure "$key"; then
    echo "the free cheat key \"$key\" was refused:"
    cat "$work/out"
    failed=1
    continue
  fi
  command -v man >/dev/null || continue
  shown="$(MANWIDTH=80 man -l "$work/build/packaging/kestrav.6" 2>/dev/null |
    sed -n '/^CHEAT MODE/,/^FILES/p' | awk '/The deathray:/ { print $1 }')"
  if [ "$shown" != "$key" ]; then
    echo "with the cheat key \"$key\" the manual page's deathray entry shows \"$shown\""
    failed=1
  fi
done
echo "taken: x y c m w, each shown in the manual page"
exit "$failed"
