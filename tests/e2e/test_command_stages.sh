#!/usr/bin/env bash
# The test command's stages (scripts/lib/stages.sh): a failing stage does not stop the
# ones after it, a failing command inside a stage fails the stage (as `set -e` would),
# and the summary names every stage, passed, failed (with its status) or skipped (with
# why), and is false when one failed and true when none did.
set -euo pipefail
source_dir="${KESTRAV_SOURCE_DIR:?}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/failing.sh" <<SCRIPT
set -uo pipefail
source "$source_dir/scripts/lib/stages.sh"
halfway() { false; touch "$work/after-false"; }
stage "first" true
stage "second" bash -c 'exit 3'
stage "third" halfway
passed "second" || skip "fourth" "the second failed"
stage "fifth" touch "$work/fifth-ran"
stages_summary
SCRIPT
status=0
bash "$work/failing.sh" >"$work/out.txt" 2>&1 || status=$?
[ "$status" -ne 0 ] || { echo "a failed stage: the summary says all is well"; exit 1; }
[ -f "$work/fifth-ran" ] || { echo "the stage after a failed one did not run"; exit 1; }
[ ! -f "$work/after-false" ] || { echo "a stage went on after a failing command"; exit 1; }
sed -n '/^Summary:/,$p' "$work/out.txt" >"$work/summary.txt"
cat >"$work/expected.txt" <<'LINES'
Summary:
  passed   first (0 s)
  FAILED   second (status 3, 0 s)
  FAILED   third (status 1, 0 s)
  skipped  fourth (the second failed)
  passed   fifth (0 s)
LINES
# The times are whole seconds of each stage; these stages take none worth counting.
sed -E 's/[0-9]+ s\)/0 s)/' "$work/summary.txt" | diff "$work/expected.txt" - ||
  { echo "the summary is not as expected"; exit 1; }
echo "a failing stage: the rest ran, and the summary names each stage's result"

printf 'set -uo pipefail\nsource "%s/scripts/lib/stages.sh"\nstage "only" true\nskip "other" "not here"\nstages_summary\n' \
  "$source_dir" >"$work/passing.sh"
bash "$work/passing.sh" >"$work/out.txt" 2>&1 || { echo "no stage failed: the summary is false"; cat "$work/out.txt"; exit 1; }
echo "no failing stage (one skipped): the summary is true"
