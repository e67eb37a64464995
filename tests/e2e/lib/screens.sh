# shellcheck shell=bash
# The window's picture against the headless game's, for end-to-end tests. Source this
# file after lib/game.sh.
#   reference NAME TIME KEY_LINE...
#                        the headless screen at TIME after those keys, as the
#                        reference NAME
#   seen_as FILE WxH     the window's picture scaled back to W x H game pixels
#   shows NAME SECONDS [mask]
#                        true once the window shows the reference NAME, false when it
#                        has not within SECONDS (with "mask", only the shape of its
#                        text)
#   gone NAME SECONDS    true once the window no longer shows the reference NAME; false
#                        (saying so) when it still does after SECONDS
#   shows_keyed NAME KEY SECONDS [mask]
#                        shows, with KEY typed before every look: for a screen that a
#                        key brings once the game takes it, and a second key does not
#                        end at once

# reference NAME TIME KEY_LINE...: the headless screen at TIME after those keys.
reference() {
  local name="$1" time="$2"
  shift 2
  mkdir -p "$work/ref"
  printf '%s\n' "$@" >"$work/ref/$name.keys"
  "${KESTRAV_HEADLESS_BIN:?}" --keys "$work/ref/$name.keys" --until "$time" --snap "$time:$work/ref/$name.png" \
    --save-dir "$work/ref"
}

# The window's picture scaled back to W x H game pixels, into FILE.
seen_as() {
  local file="$1" size="$2" w h ox oy pw ph
  snap
  read -r w h < <(identify -format '%w %h\n' "$png")
  read -r ox oy pw ph < <(picture_rect "$w" "$h")
  convert "$png" -crop "${pw}x$ph+$ox+$oy" +repage -sample "$size!" "$file"
}

# shows NAME SECONDS [mask]: true once the window shows the reference NAME, pixel for
# pixel, or with "mask" only the shape of its text (the pixels that differ from the
# top-left one's colour); false when it has not within SECONDS.
shows() { shown_by looks_like_reference "$@"; }

shows_keyed() {
  shown_key="$2"
  shown_by keyed_look "$1" "$3" "${4:-}"
}

# shown_by LOOK NAME SECONDS [mask]: shows, each look made by the function LOOK.
shown_by() {
  shown_name="$2" shown_mask="${4:-}" shown_diff=""
  if wait_until "$3" "$1"; then
    echo "$2: the window shows the headless picture"
    return 0
  fi
  echo "$2: $shown_diff of the window's pixels differ from the headless picture"
  return 1
}

# gone NAME SECONDS: true once the window no longer shows the reference NAME (the game
# has taken the key that ends it).
gone() {
  shown_name="$1" shown_mask=""
  wait_until "$2" not_like_reference && return 0
  echo "$1: the window still shows the headless picture after $2 s, pixel for pixel"
  return 1
}

not_like_reference() { ! looks_like_reference; }

keyed_look() { xdotool key "$shown_key" && looks_like_reference; }

# One look at the window against the reference $shown_name; the pixels that differ go
# into $shown_diff.
looks_like_reference() {
  local ref="$work/ref/$shown_name.png" got="$work/seen_$shown_name.png" size f
  size="$(identify -format '%wx%h' "$ref")"
  seen_as "$got" "$size"
  if [ -n "$shown_mask" ]; then
    for f in "$ref" "$got"; do
      convert "$f" -fill black -fuzz 0 -opaque "$(convert "$f" -format '%[pixel:p{0,0}]' info:)" \
        -fill white +opaque black "$f.mask.png"
    done
    shown_diff="$(compare -metric AE "$got.mask.png" "$ref.mask.png" null: 2>&1 || true)"
  else
    shown_diff="$(compare -metric AE "$got" "$ref" null: 2>&1 || true)"
  fi
  [ "$shown_diff" = 0 ]
}
