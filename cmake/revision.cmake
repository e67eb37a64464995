# Writes the game's version source (OUT): the release (RELEASE) and the source revision
# the build is made from, as git names it ("unknown" outside a git tree). The file is
# only rewritten when what it says changes, so an unchanged tree rebuilds nothing.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=7 HEAD
  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR revision STREQUAL "")
  set(revision "unknown")
endif()
set(text "// Made by cmake/revision.cmake when the game is built.
#include \"platform/replay/game_version.h\"

namespace kv {

const GameVersion kGameVersion{\"${RELEASE}\", \"${revision}\"};

}  // namespace kv
")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
