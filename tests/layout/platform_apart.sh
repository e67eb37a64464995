#!/usr/bin/env bash
# The platform sees nothing of the game: no file under platform/ includes a header of the
# game's folders (core/, weapons/, enemy/, progression/, screen_text/, packaging/, tools/),
# and none holds a program's entry (main, WinMain), which core/run/ holds. A Game is made
# in one place (core/run/game_run.cpp) outside the tests and benchmarks.
set -uo pipefail
source_dir="${KESTRAV_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
cd "$source_dir" || exit 1
failed=0

includes="$(grep -rnE '^\s*#\s*include\s*"(core|weapons|enemy|progression|screen_text|packaging|tools)/' platform)"
if [ -n "$includes" ]; then
  echo "platform/ includes the game:"
  echo "$includes"
  failed=1
fi

entries="$(grep -rnE '^\s*(int|auto)\s+(main|WinMain|wWinMain)\s*\(' platform)"
if [ -n "$entries" ]; then
  echo "platform/ holds a program's entry:"
  echo "$entries"
  failed=1
fi

games="$(grep -rnE '\bGame\s+[a-z_]+\s*[({]' --include='*.cpp' --include='*.h' \
  core weapons enemy progression screen_text packaging tools platform |
  grep -v '^core/run/game_run.cpp:')"
if [ -n "$games" ]; then
  echo "a Game is made outside the one run:"
  echo "$games"
  failed=1
fi

root_files="$(find platform -maxdepth 1 -type f | wc -l)"
if [ "$root_files" -gt 30 ]; then
  echo "platform/ holds $root_files files in its root; at most 30 belong there"
  failed=1
fi

[ "$failed" -eq 0 ] && echo "platform/ sees nothing of the game; one place makes a Game"
exit "$failed"
