#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/file_replacement.h"
#include "platform/replay/key_script.h"
#include "platform/replay/run_position.h"

namespace kv {

// A game recorded as it is played, in the key script format (key_script.h): the
// version and the clock at the start, each key with the key read it arrived for and
// its time, each clock skip, what each save of a save file came to and what each load
// found, and how the run
// ended with a checksum of its state. The lines go to a new file beside the target as
// they come; the recording takes the target's place only once its end line is written.
class KeyRecorder {
 public:
  // Starts the recording; error() says why it cannot be written.
  KeyRecorder(const std::filesystem::path& path, double start_time_of_day);

  // A key handed to the game's type-ahead buffer at `time_s`, at this point of the run.
  void key(const RunPosition& at, double time_s, std::string_view key);
  // The game's clock moved on to `to_s` at the start of wait `at.waits`.
  void clock_skip(const RunPosition& at, double to_s);
  // The game loaded the save file `name`, which held `bytes`, at this point of the run.
  void save_loaded(const RunPosition& at, std::string_view name, std::string_view bytes);
  // The game's load of `name` at this point of the run took nothing, for the reason
  // `result` gives.
  void save_not_loaded(const RunPosition& at, std::string_view name, const SaveFileResult& result);
  // The game's save of `name` at this point of the run came to `result`.
  void saved(const RunPosition& at, std::string_view name, const SaveFileResult& result);
  // A comment line for whoever reads the recording (a replay reads past it).
  void note(std::string_view text);
  // The run ended (its line ignored): writes the end line and puts the recording in
  // place. "" or what went wrong.
  std::string finish(const RunEnd& end);

  // "" while the recording is being written, else what went wrong.
  std::string error() const { return file_.error(); }

 private:
  void line(const std::string& text);

  FileReplacement file_;
};

// How a run ended, as its recording says: by the game itself, or by the machine
// (the window closed, the replay stopped) at this point of the run.
RunEnd run_end_at(const RunPosition& at, bool by_game, double time_s, std::uint64_t frames,
                  std::uint64_t checksum);

// What keeps `script` from being replayed exactly: "" when it is a whole recording of
// this build, else the line and what is wrong ("line 40: ...").
std::string recording_problem(const KeyScript& script);

// How a replay's end differs from its recording's: "" when they agree, else what
// differs, in a few words.
std::string replay_difference(const RunEnd& recorded, const RunEnd& replayed);

}  // namespace kv
