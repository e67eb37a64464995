# shellcheck shell=bash
# The window's picture against the headless game's, for end-to-end tests. Source this
# file after lib/game.sh.
#   reference NAME TIME KEY_LINE...
#                        the headless screen at TIME after those keys, as the
#                        reference NAME
#   seen_as FILE WxH     the window's picture scaled back to W x H game pixels
#   shows NAME LOOKS [mask]
#                        true once the window shows the reference NAME within LOOKS
#                        looks a quarter of a second apart (with "mask", only the
#                        shape of its text)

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

# shows NAME LOOKS [mask]: true once the window shows the reference NAME within LOOKS
# looks a quarter of a second apart, pixel for pixel, or with "mask" only the shape of
# its text (the pixels that differ from the top-left one's colour).
shows() {
  local name="$1" looks="$2" mask="${3:-}" size diff="" i f
  local ref="$work/ref/$name.png" got="$work/seen_$name.png"
  size="$(identify -format '%wx%h' "$ref")"
  for ((i = 0; i < looks; i++)); do
    seen_as "$got" "$size"
    if [ -n "$mask" ]; then
      for f in "$ref" "$got"; do
        convert "$f" -fill black -fuzz 0 -opaque "$(convert "$f" -format '%[pixel:p{0,0}]' info:)" \
          -fill white +opaque black "$f.mask.png"
      done
      diff="$(compare -metric AE "$got.mask.png" "$ref.mask.png" null: 2>&1 || true)"
    else
      diff="$(compare -metric AE "$got" "$ref" null: 2>&1 || true)"
    fi
    [ "$diff" = 0 ] && { echo "$name: the window shows the headless picture ($size)"; return 0; }
    sleep 0.25
  done
  echo "$name: $diff of the window's pixels differ from the headless picture"
  return 1
}
