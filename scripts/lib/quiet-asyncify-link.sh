#!/usr/bin/env bash
# Runs the page's link, leaving out binaryen's notes on the patterns of its Asyncify
# list that match no function: the list is read from a plain link of the same objects,
# where functions the optimizer inlines before Asyncify runs still stand, so some of its
# patterns are bound to go unmatched. Everything else it says is passed on.
said="$(mktemp)"
trap 'rm -f "$said"' EXIT
status=0
"$@" 2>"$said" || status=$?
grep -v -e '^warning: Asyncify onlylist contained a non-' "$said" >&2 || true
exit "$status"
