#!/usr/bin/env bash
# The installed manual pages render without a warning, and kestrav(6) names every option
# `kestrav --help` lists, every environment variable the game reads and the files it
# keeps.
set -euo pipefail
build="$(dirname "${KESTRAV_BIN:?}")"
source_dir="${KESTRAV_SOURCE_DIR:?}"
command -v man >/dev/null || { echo "SKIP: man is not installed"; exit 0; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/usr" >"$work/install.log"
pages="$work/usr/share/man/man6"

for page in kestrav roza; do
  MANWIDTH=80 man --warnings=all -l "$pages/$page.6.gz" >"$work/$page.txt" 2>"$work/$page.err" ||
    { echo "man could not show $page(6):"; cat "$work/$page.err"; exit 1; }
  [ ! -s "$work/$page.err" ] || { echo "$page(6) renders with warnings:"; cat "$work/$page.err"; exit 1; }
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS"; do
    grep -q "^$section\$" "$work/$page.txt" || { echo "$page(6) has no $section section"; exit 1; }
  done
  echo "$page(6): $(wc -l <"$work/$page.txt") lines, no warning"
done

missing=()
options="$("$KESTRAV_BIN" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)"
for option in $options; do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$work/kestrav.txt" || missing+=("$option")
done
variables="$(grep -rhoE 'getenv\("[A-Z_]+"\)|xdg_folder\("[A-Z_]+"' \
  "$source_dir"/core "$source_dir"/platform --include='*.cpp' | grep -oE '[A-Z_]{2,}' | sort -u)"
for variable in $variables; do
  grep -qw "$variable" "$work/kestrav.txt" || missing+=("$variable")
done
for file in kestravondel/settings kestravondel/; do
  grep -qF "$file" "$work/kestrav.txt" || missing+=("$file")
done
[ ${#missing[@]} -eq 0 ] || { echo "kestrav(6) does not mention: ${missing[*]}"; exit 1; }
echo "kestrav(6) names the options" $options "and the variables" $variables
