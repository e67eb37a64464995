# shellcheck shell=bash
# Stages of a long run that go on when one fails, and a summary of them at the end.
# Source it.
#   stage NAME COMMAND...   runs COMMAND as the stage NAME (each stage in a shell of its
#                           own, with `set -e`); its status is noted. The script that
#                           sources this file runs without `set -e`.
#   skip NAME WHY           notes the stage NAME as skipped, and why
#   passed NAME             true when the stage NAME ran and passed
#   stages_summary          prints one line for each stage (passed, failed or skipped,
#                           with the time it took or why), and is false when one failed
stage_lines=()
stage_failed=0
declare -A stage_status=()

stage() {
  local name="$1" start status=0
  shift
  start=$SECONDS
  echo "=== $name"
  # Not in a condition, where `set -e` would be ignored inside the stage too.
  (set -e; "$@")
  status=$?
  if [ "$status" -eq 0 ]; then
    stage_status[$name]=passed
    stage_lines+=("passed   $name ($((SECONDS - start)) s)")
  else
    stage_status[$name]=failed
    stage_failed=1
    stage_lines+=("FAILED   $name (status $status, $((SECONDS - start)) s)")
  fi
  echo "=== $name: ${stage_status[$name]}"
}

skip() {
  stage_status[$1]=skipped
  stage_lines+=("skipped  $1 ($2)")
  echo "=== $1: skipped ($2)"
}

passed() { [ "${stage_status[$1]:-}" = passed ]; }

stages_summary() {
  local line
  echo
  echo "Summary:"
  for line in "${stage_lines[@]}"; do echo "  $line"; done
  [ "$stage_failed" -eq 0 ]
}
