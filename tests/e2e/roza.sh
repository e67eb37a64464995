#!/usr/bin/env bash
# roza starts and ends at once: status 0 and not a byte of output, whatever it is given.
set -uo pipefail
bin="${ROZA_BIN:?}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

check() {  # check DESCRIPTION -- COMMAND...: runs it, wants status 0 and no output
  local what="$1"
  shift
  "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [ "$status" -ne 0 ] || [ -s "$work/out" ] || [ -s "$work/err" ]; then
    echo "roza $what: status $status, stdout $(wc -c <"$work/out") bytes, stderr $(wc -c <"$work/err") bytes"
    failed=1
  fi
}

check "without arguments" "$bin"
check "with arguments" "$bin" --help -x "two words" ""
check "with standard input closed" sh -c '"$0" <&-' "$bin"
check "with arguments and standard input closed" sh -c '"$0" a b c <&-' "$bin"
check "with standard input at end of file" sh -c '"$0" </dev/null' "$bin"
exit "$failed"
