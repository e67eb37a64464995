#!/usr/bin/env bash
# The game's keys and the window's, from the one table of them (packaging/keys.table):
#   scripts/keys.sh markdown   the README's keys, tables of Markdown
#   scripts/keys.sh man        the manual page's KEYS section, in roff
#   scripts/keys.sh text       the Windows zip's README.txt keys, plain text in 79 columns
#   scripts/keys.sh readme     writes the Markdown into README.md, between its lines
#                              "<!-- keys begin -->" and "<!-- keys end -->"
# The manual page and the zip make theirs as they are built; the README's is
# committed, and a test checks it is what the table makes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
table="$root/packaging/keys.table"

keys() {
  awk -v format="$1" '
    function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
    function roff(s) { gsub(/\\/, "\\e", s); gsub(/-/, "\\-", s); return s }
    # One key: '\''c'\'' types c; any other word names a key (or, with a blank in it,
    # says which).
    function key(k,    c) {
      if (k ~ /^'\''.+'\''$/) {
        c = substr(k, 2, length(k) - 2)
        if (format == "markdown") return "`" c "`"
        if (format == "man") return "\\fB" roff(c) "\\fR"
        return c
      }
      if (format == "man") return k ~ / / ? roff(k) : "\\fB" roff(k) "\\fR"
      return k
    }
    # The keys of a line: keys apart with ", ", a run as "A to B".
    function keys_of(s,    items, n, i, out, ends) {
      n = split(s, items, /, /)
      out = ""
      for (i = 1; i <= n; i++) {
        if (split(items[i], ends, / to /) == 2) items[i] = key(ends[1]) " to " key(ends[2])
        else items[i] = key(items[i])
        out = out (i > 1 ? ", " : "") items[i]
      }
      return out
    }
    # Plain text: WORDS from column INDENT, the first line after what is already there
    # (AT columns of it), in lines of at most 79 columns.
    function wrapped(words, at, indent,    n, w, i, line, out) {
      n = split(words, w, / /)
      line = ""
      out = ""
      for (i = 1; i <= n; i++) {
        if (line != "" && at + length(line) + 1 + length(w[i]) > 79) {
          out = out line "\n" sprintf("%" indent "s", "")
          line = ""
          at = indent
        }
        line = line (line == "" ? "" : " ") w[i]
      }
      return out line
    }
    function group_ends() { if (format == "markdown" && groups > 0) print "" }
    /^#/ || /^[ \t]*$/ { next }
    /^== / {
      title = substr($0, 4)
      group_ends()
      groups++
      if (format == "markdown") {
        print title ":"
        print ""
        print "| Key | Effect |"
        print "|---|---|"
      } else if (format == "man") {
        t = roff(title)
        gsub(/"/, "\\(dq", t)
        print ".SS " t
      } else {
        if (groups > 1) print ""
        print title
      }
      next
    }
    {
      bar = index($0, " | ")
      if (bar == 0) { print "keys.table: line " NR " has no \" | \"" > "/dev/stderr"; bad = 1; exit 1 }
      k = keys_of(trim(substr($0, 1, bar - 1)))
      effect = trim(substr($0, bar + 3))
      # What only Linux has: its text on the Linux pages, nothing on Windows.
      while (match(effect, /\{linux:[^}]*\}/))
        effect = substr(effect, 1, RSTART - 1) \
          (format == "text" ? "" : substr(effect, RSTART + 7, RLENGTH - 8)) \
          substr(effect, RSTART + RLENGTH)
      if (format == "markdown") {
        gsub(/\|/, "\\|", effect)
        print "| " k " | " effect " |"
      } else if (format == "man") {
        effect = roff(effect)
        if (effect ~ /^[.'\'']/) effect = "\\&" effect
        print ".TP"
        print k
        print effect
      } else if (length(k) + 2 < 24) {
        printf "  %-22s%s\n", k, wrapped(effect, 24, 24)
      } else {
        print "  " k
        print sprintf("%24s", "") wrapped(effect, 24, 24)
      }
    }
    END { if (!bad) group_ends() }
  ' "$table"
}

case "${1:-}" in
  markdown | man | text) keys "$1" ;;
  readme)
    readme="$root/README.md"
    if ! grep -qx '<!-- keys begin -->' "$readme" || ! grep -qx '<!-- keys end -->' "$readme"; then
      echo "keys.sh: README.md has no keys block" >&2
      exit 1
    fi
    block="$(mktemp)"
    trap 'rm -f "$block" "$block.new"' EXIT
    keys markdown >"$block"
    awk -v block="$block" '
      $0 == "<!-- keys end -->" { while ((getline line < block) > 0) print line; inside = 0 }
      !inside { print }
      $0 == "<!-- keys begin -->" { inside = 1 }
    ' "$readme" >"$block.new"
    cat "$block.new" >"$readme"
    ;;
  *)
    echo "usage: scripts/keys.sh markdown|man|text|readme" >&2
    exit 2
    ;;
esac
