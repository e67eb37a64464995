#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/program_end.h"
#include "platform/replay/key_recorder.h"
#include "platform/replay/key_tap.h"
#include "platform/replay/key_taps.h"
#include "platform/replay/recorded_saves.h"

namespace kv {

// What --record, --replay and --state ask of a game: set up before the machine starts,
// so that a bad file is found at once, and finished when the game ends.
class RecordedPlay {
 public:
  struct Files {
    std::string record;  // where to record the game, if anywhere
    std::string replay;  // the recording to replay, if any
    std::string state;   // where the state dump goes when the game ends, if anywhere
    std::string note;    // a line the recording carries for its reader (how it was played)
  };

  // Reads the recording to replay and checks that the files to write can be written and
  // that no two of the files are one: "" or what is wrong, in one line.
  std::string prepare(const Files& files);
  // As prepare, with the recording to replay already read from `files.replay`, and the
  // files to write already checked.
  void prepare(const Files& files, std::optional<KeyScript> recording);
  // Whether the machine's save folder was named for this run: a replay then saves there,
  // and a run in a folder of its own reads nothing of the player's. Not said: the
  // player's own folder, which a replay leaves alone.
  void name_save_dir(bool named) { save_dir_named_ = named; }
  // The time of day the run starts at: the recording's when replaying, else the
  // machine's, to the hundredth a recording keeps.
  double start_time_of_day(double machine) const;
  // A replay's game that has not ended by this time of the run has gone otherwise than
  // its recording (which ended before); nothing when not replaying.
  std::optional<double> replay_ends_by() const;
  // Starts recording (the run starting at `start_time_of_day`); gives the tap the
  // machine's keys go through, nullptr when the game is neither recorded nor replayed.
  KeyTap* start(double start_time_of_day);
  // Sets the game's save folder up: a replay saves into a folder of its own and loads
  // what its recording holds; a recording notes every save file loaded. Returns a line
  // to tell the player (where the replay's own folder goes), or nothing.
  std::string set_up_saves(SaveFolder& saves);
  // The game has ended, for `reason`: writes the state and the recording, and compares
  // a replay's end with its recording's. Adds a line to `messages` for anything to say;
  // returns the exit status: 0, 1 when a file could not be written, 3 when the replay
  // went otherwise than its recording.
  int finish(const Game& g, EndReason reason, std::vector<std::string>& messages);

 private:
  Files files_;
  std::optional<bool> save_dir_named_;
  std::optional<KeyScript> recording_;
  RecordedSaves saves_;
  std::unique_ptr<KeyRecorder> recorder_;
  std::unique_ptr<RecordingTap> recording_tap_;
  std::unique_ptr<ReplayTap> replay_tap_;
};

}  // namespace kv
