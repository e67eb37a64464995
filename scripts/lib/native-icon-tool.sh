# shellcheck shell=bash
# The icon tool for builds for other systems (the browser, Windows): the game draws its
# own icon, so make_icons is built with this machine's compiler. Source it from the
# project's root folder.
#   native_icon_tool DIR JOBS   builds make_icons in DIR (a native build of the
#                               project) with JOBS compilers; prints the tool's path
native_icon_tool() {
  local dir="$1" jobs="$2"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$dir" -j"$jobs" --target make_icons >/dev/null
  echo "$(cd "$dir" && pwd)/packaging/make_icons"
}
