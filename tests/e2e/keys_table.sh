#!/usr/bin/env bash
# The keys as the README, the manual page and the Windows zip's README.txt give them
# come from one table: the README's keys block is what the table makes, and the
# manual page built and the text the zip's README.txt takes name exactly the same
# keys, group by group, among them every key of play and of the window.
set -euo pipefail
source_dir="${KESTRAV_SOURCE_DIR:?}"
build="$(dirname "${KESTRAV_BIN:?}")"
# shellcheck source=lib/keys.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/keys.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sed -n '/^<!-- keys begin -->$/,/^<!-- keys end -->$/p' "$source_dir/README.md" | sed '1d;$d' >"$work/readme.md"
[ -s "$work/readme.md" ] || { echo "README.md has no keys block"; exit 1; }
"$source_dir/scripts/keys.sh" markdown >"$work/table.md"
diff -u "$work/table.md" "$work/readme.md" ||
  { echo "README.md's keys are not the table's (scripts/keys.sh readme writes them)"; exit 1; }
echo "README.md: its keys block is the table's ($(grep -c '^| ' "$work/readme.md") rows)"

man_keys "$build/packaging/kestrav.6" >"$work/man.keys"
{ printf 'Keys\n'; "$source_dir/scripts/keys.sh" text; printf 'Files\n'; } >"$work/readme.txt"
text_keys "$work/readme.txt" >"$work/text.keys"
diff -u "$work/man.keys" "$work/text.keys" ||
  { echo "kestrav(6) and README.txt name other keys"; exit 1; }
echo "kestrav(6) and README.txt name the same $(wc -l <"$work/man.keys") keys"

# The keys a player must find, each where the game takes it.
missing=()
while IFS= read -r want; do
  grep -qxF "$want" "$work/man.keys" || missing+=("$want")
done <<'WANTED'
At the question "Do you need Instructions?": y, n
In play: Left, Right
In play: Up, Down
In play: \
In play: Space
In play: 1 to 7
In play: s
In play: l
In play: q, Q
The window (its keys never reach the game): F11, Alt+Enter
The window (its keys never reach the game): Pause, F10
The window (its keys never reach the game): F9
The window (its keys never reach the game): F12
WANTED
[ ${#missing[@]} -eq 0 ] || { echo "not named:"; printf '  %s\n' "${missing[@]}"; exit 1; }
echo "every key of the question, of play and of the window is named"
