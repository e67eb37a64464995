# shellcheck shell=bash
# The keys a manual page or a README.txt names, group by group, one a line as
# "GROUP: KEYS" (KEYS as the player reads them: "1 to 7", "\", "F11, Alt+Enter").
#   man_keys FILE    of the KEYS section of a manual page's roff source
#   text_keys FILE   of the keys part of a plain-text README ("Keys" to "Files")

man_keys() {
  awk '
    /^\.SH / { inside = ($0 == ".SH KEYS"); next }
    !inside { next }
    /^\.SS / { group = substr($0, 5); gsub(/\\\(dq/, "\"", group); next }
    /^\.TP/ { take = 1; next }
    take {
      k = $0
      gsub(/\\f[BRI]/, "", k); gsub(/\\-/, "-", k); gsub(/\\e/, "\\", k)
      print group ": " k
      take = 0
    }
  ' "$1"
}

text_keys() {
  tr -d '\r' <"$1" | awk '
    /^Keys$/ { inside = 1; next }
    /^Files$/ { inside = 0 }
    !inside || /^-+$/ || /^$/ { next }
    /^[^ ]/ { group = $0; next }
    /^  [^ ]/ {
      k = substr($0, 3)
      sub(/   *[^ ].*$/, "", k)
      print group ": " k
    }
  '
}
