#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/save_files.h"
#include "platform/replay/run_position.h"

namespace kv {

// What a recorded or replayed run keeps of its game's saves and loads. The save folder
// asks it before every save and every load and tells it what each came to; a recording
// notes what it is told, a replay answers from its recording so that the disk is never
// asked.
class SaveJournal {
 public:
  virtual ~SaveJournal() = default;

  // What the game's load of `name` at this point of the run finds, when the journal
  // knows it: the disk is then not asked.
  virtual std::optional<SaveFileResult> answer(const RunPosition& at, std::string_view name) = 0;
  // The bytes to put in place under `name` just before the load reads it from the
  // disk, if any.
  virtual std::optional<std::string> place_before(const RunPosition& at, std::string_view name) = 0;
  // What the load found.
  virtual void found(const RunPosition& at, std::string_view name,
                     const SaveFileResult& result) = 0;
  // What the game's save of `name` at this point of the run comes to, when the journal
  // knows it: nothing is then written, and the disk is not asked.
  virtual std::optional<SaveFileResult> answer_save(const RunPosition& at,
                                                    std::string_view name) = 0;
  // What the save came to.
  virtual void saved(const RunPosition& at, std::string_view name,
                     const SaveFileResult& result) = 0;
};

}  // namespace kv
