/*
 * Carries a run's recording, replay and state dump from the check of their paths to the comparison
 * at the end. The calls go in order: prepare fills files_ and recording_, start makes the recorder
 * and the tap, set_up_saves passes the recorder and recording on, and finish writes the files and
 * judges the replay. Recording and replaying can go together, the replay's tap then being given
 * the recorder too. Whether recording_ is set is what tells a replay from other runs.
 */
#include "core/run/recorded_play.h"

#include <cstdio>

#include "core/state_checksum.h"
#include "core/state_dump.h"
#include "platform/clock/time_of_day.h"
#include "platform/files/file_replacement.h"
#include "platform/files/output_clash.h"
#include "platform/files/utf8_path.h"
#include "platform/replay/game_version.h"
#include "platform/replay/key_script_file.h"
#include "platform/replay/quoted_text.h"

namespace kv {

namespace {

// A path not asked for gives "", the same as one that can be written.
std::string unwritable(const char* option, const std::string& path) {
  if (path.empty()) return {};
  const std::string why = check_writable(utf8_path(path));
  return why.empty()
             ? why
             : std::string(option) + " " + quoted_path(path) + ": cannot write there: " + why;
}

// What a replay that went otherwise adds when another version of the game made the
// recording: " (made by 1.0.0 (abc1234), replayed by 1.1.0 (def5678))".
std::string other_version(const KeyScript& recording) {
  const std::string here = game_version_words();
  if (recording.made_by == here) return {};
  const std::string made =
      recording.made_by.empty() ? "an older version" : readable_version(recording.made_by);
  return " (made by " + made + ", replayed by " + readable_version(here) + ")";
}

// A recording gives its end's time to the microsecond: a replay that runs a second past
// it has surely gone on where its recording ended.
constexpr double kEndTimeSlack = 1.0;

// "12.50 s", as the runner says times of a run.
std::string seconds_words(double s) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.2f s", s);
  return buf;
}

}  // namespace

std::string RecordedPlay::prepare(const Files& files) {
  files_ = files;
  if (std::string why = clashing_files({{"--replay", files.replay, false},
                                        {"--record", files.record},
                                        {"--state", files.state}});
      !why.empty())
    return why;
  for (const std::string& why :
       {unwritable("--record", files.record), unwritable("--state", files.state)})
    if (!why.empty()) return why;
  // Without a replay path recording_ is left as it was.
  if (files.replay.empty()) return {};
  KeyScript recording;
  // Read into a local first, so a recording that fails to read never reaches recording_.
  if (std::string why = read_key_script_file(files.replay, true, recording); !why.empty())
    return why;
  recording_ = std::move(recording);
  return {};
}

void RecordedPlay::prepare(const Files& files, std::optional<KeyScript> recording) {
  files_ = files;
  recording_ = std::move(recording);
}

double RecordedPlay::start_time_of_day(double machine) const {
  // Relies on the recording holding a start time, just as replay_ends_by and finish rely on its
  // end. One handed to the second prepare must hold both.
  if (recording_) return *recording_->start_time_of_day;
  // Goes through the recording's own text form, so the run starts at the very value a later replay
  // will read back, not one that differs past the hundredths.
  return *parse_time_of_day(time_of_day_text(machine));
}

std::optional<double> RecordedPlay::replay_ends_by() const {
  if (!recording_) return std::nullopt;
  // A recording that ended at 12.50 s gives 13.50 s.
  return recording_->end->time_s + kEndTimeSlack;
}

KeyTap* RecordedPlay::start(double start_time_of_day) {
  // Made before the taps, which are handed the recorder, and before set_up_saves, which passes it
  // on.
  if (!files_.record.empty())
    recorder_ = std::make_unique<KeyRecorder>(utf8_path(files_.record), start_time_of_day);
  if (recorder_ && !files_.note.empty()) recorder_->note(files_.note);
  if (recording_) {
    // The keys go to the tap, not copied: the rest (its loads, saves and end) stays.
    KeyScript keys;
    // This empties the recording's keys, so start can serve a replay only once.
    keys.keys = std::move(recording_->keys);
    keys.skips = recording_->skips;
    keys.end = recording_->end;
    replay_tap_ = std::make_unique<ReplayTap>(std::move(keys), recorder_.get());
    return replay_tap_.get();
  }
  if (!recorder_) return nullptr;
  recording_tap_ = std::make_unique<RecordingTap>(*recorder_);
  return recording_tap_.get();
}

std::string RecordedPlay::set_up_saves(SaveFolder& saves) {
  // When nothing was said of the save folder, a replay counts it as not named and any other run as
  // named.
  return prepare_saves(saves, saves_, recording_ ? &*recording_ : nullptr, recorder_.get(),
                       save_dir_named_.value_or(!recording_));
}

int RecordedPlay::finish(const Game& g, EndReason reason, std::vector<std::string>& messages) {
  int status = 0;
  // Notes the failure and lets finish go on, so a state dump that cannot be written does not cost
  // the player the recording.
  const auto fail = [&](const std::string& path, const std::string& why) {
    messages.push_back("cannot write " + quoted_path(path) + ": " + why);
    status = 1;
  };
  if (!files_.state.empty())
    if (const std::string why = write_whole_file(utf8_path(files_.state), state_json(g));
        !why.empty())
      fail(files_.state, why);
  // The machine ends a run from outside the game, or while it takes in its events (a
  // control of the page's that quits among them).
  const bool by_game = reason != EndReason::outside &&
                       !(recording_tap_ && recording_tap_->ended_by_machine()) &&
                       !(replay_tap_ && replay_tap_->ended_by_machine());
  const RunEnd end =
      run_end_at(g.p.keys.position(), by_game, g.p.timing.now(), g.frames, state_checksum(g));
  if (recorder_)
    if (const std::string why = recorder_->finish(end); !why.empty()) fail(files_.record, why);
  if (!replay_tap_) return status;
  const RunEnd& recorded = *recording_->end;
  // For a recorded end at 12.50 s, a replay stopped from outside at 13.50 s or later went
  // otherwise. One stopped at 13.00 s falls to the next test and counts as merely stopped.
  if (!by_game && !replay_tap_->reached_end() && end.time_s >= *replay_ends_by()) {
    messages.push_back(files_.replay + ": line " + std::to_string(recorded.line) +
                       ": the replay went otherwise than its recording: it ran on past the "
                       "recording's end at " +
                       seconds_words(recorded.time_s));
    return 3;
  }
  if (!by_game && !replay_tap_->reached_end()) {
    messages.push_back("the replay was stopped before the end of its recording");
    // A replay cut short proves no difference, so the status stays 0, or 1 if a file failed above.
    return status;
  }
  // Reached when the game ended by itself or the replay came to its recording's end. A difference
  // gives 3 even where a file failed and status is 1.
  const std::string difference = replay_difference(recorded, end);
  if (difference.empty()) return status;
  messages.push_back(files_.replay + ": line " + std::to_string(recorded.line) +
                     ": the replay went otherwise than its recording: " + difference +
                     other_version(*recording_));
  return 3;
}

}  // namespace kv
