# shellcheck shell=bash
# Debian packages only the tests need, never the play command: browsers, the browser
# build's and the fuzz targets' compilers, cross compilers and Windows, the clean root's
# debootstrap, X test tools and test libraries, Node.js and npm, the score board's HTTP
# library and databases. Source this file.
#   test_only_packages FILE   prints the names in FILE (one a line) that are such packages
test_only_packages() {
  grep -E '^(chromium|firefox|emscripten|clang|llvm|libclang|g\+\+-mingw|gcc-mingw|mingw|wine|debootstrap|xvfb|xdotool|x11-apps|xauth|openbox|imagemagick|libxtst-dev|libxdamage-dev|libgtest|libgmock|googletest|libbenchmark|nodejs|npm|node-|libcpp-httplib|libsqlite3-dev|libpq-dev|postgresql)' "$1"
}
