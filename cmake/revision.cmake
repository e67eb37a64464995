# Writes the game's version source (OUT): the release (RELEASE) and the source revision
# the build is made from, as git names it in SOURCE_DIR ("unknown" outside a git tree).
# Included when the build is configured; CMake configures again when git's HEAD moves
# (a commit, a checkout), so the revision stays true without rebuilding anything while
# it does not change. The file is only rewritten when what it says changes.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=7 HEAD
  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR revision STREQUAL "")
  set(revision "unknown")
else()
  # Git appends to HEAD's log at every move of HEAD.
  foreach(name HEAD logs/HEAD)
    execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --path-format=absolute --git-path ${name}
      OUTPUT_VARIABLE moved OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(EXISTS "${moved}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${moved}")
    endif()
  endforeach()
endif()
set(text "// Made by cmake/revision.cmake when the game is configured.
#include \"platform/replay/game_version.h\"

namespace kv {

const GameVersion kGameVersion{\"${RELEASE}\", \"${revision}\"};

}  // namespace kv
")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
