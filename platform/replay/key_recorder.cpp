/*
 * Writes a recording as the game runs, and judges recordings afterwards. The constructor writes
 * the heading, the event methods append a line apiece tagged with a read or wait number, and
 * finish adds the end line and commits the file. recording_problem checks that a parsed script is
 * complete and that its numbers are possible for its length. run_end_at describes how a run
 * stopped, and replay_difference compares two such ends.
 */
#include "platform/replay/key_recorder.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "platform/clock/time_of_day.h"
#include "platform/replay/escaped_bytes.h"
#include "platform/replay/file_result_words.h"
#include "platform/replay/game_version.h"
#include "platform/replay/key_names.h"

namespace kv {

namespace {

// Once in place, a recording clears what recordings of its name killed half-way left.
constexpr WriteRules kRecordingRules{.access = os::FileAccess::shared, .clear_leftovers = true};

// Shared by the end line and the messages of replay_difference. An end by the game carries no
// number.
std::string how_text(const RunEnd& end) {
  switch (end.how) {
    case RunEnd::How::at_read:
      return "at read " + std::to_string(end.number);
    case RunEnd::How::at_wait:
      return "at wait " + std::to_string(end.number);
    case RunEnd::How::by_game:
      break;
  }
  return "by game";
}

// Padded with zeros to sixteen hex digits: 255 gives 00000000000000ff.
std::string checksum_text(std::uint64_t checksum) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, checksum);
  return buf;
}

std::string seconds_text(double s, const char* format = "%.6f") {
  char buf[40];
  std::snprintf(buf, sizeof buf, format, s);
  return buf;
}

// The most key reads a game of `time_s` can make: a read that finds no key follows a
// pause or costs one itself, the shortest being a busy-pause step; and each key is
// found once. Waits are bounded alike, with room for the waits of no length that a
// step of the game may make among them.
struct Reach {
  std::uint64_t reads = 0;
  std::uint64_t waits = 0;
};

Reach reach_of(const KeyScript& script, double time_s) {
  // Room for one read per load and per save, and one more; the loop below adds the keys.
  std::uint64_t keys = script.loads.size() + script.saves.size() + 1;
  for (const ScriptedKey& k : script.keys) keys += k.count();
  // One spare second is added to the time. With a step of 1,000,000 ns, a 9 s game would have room
  // for 10 * 1e9 / 1e6 = 10,000 steps.
  const double steps = (time_s + 1.0) * 1e9 / static_cast<double>(kThisBuild.pause_step_ns);
  // The cap keeps the conversions below in range: 16 * 1e18 is 1.6e19, still under the 64-bit
  // limit of about 1.8e19, and converting a larger double is undefined.
  const double reads = std::min(steps + static_cast<double>(keys), 1e18);
  return {static_cast<std::uint64_t>(reads), static_cast<std::uint64_t>(reads * 16.0)};
}

// A key read or a wait of the recording that no game of its length reaches: "" or what.
std::string beyond_reach(const KeyScript& script) {
  // Needs a script that has an end; recording_problem tests that before calling.
  const RunEnd& end = *script.end;
  const Reach reach = reach_of(script, end.time_s);
  // The end's number counts as a read or as a wait, depending on how the run ended; the loops then
  // raise both to the highest number found in the script.
  std::uint64_t read = end.how == RunEnd::How::at_read ? end.number : 0;
  std::uint64_t wait = end.how == RunEnd::How::at_wait ? end.number : 0;
  // A key without a read number counts as 0 and so never raises the maximum.
  for (const ScriptedKey& k : script.keys) read = std::max(read, k.read.value_or(0));
  for (const RecordedFile& f : script.loads) read = std::max(read, f.read);
  for (const RecordedFile& f : script.saves) read = std::max(read, f.read);
  for (const ClockSkip& skip : script.skips) wait = std::max(wait, skip.wait);
  std::string what;
  if (read > reach.reads)
    what = "key read " + std::to_string(read);
  else if (wait > reach.waits)
    what = "wait " + std::to_string(wait);
  if (what.empty()) return {};
  return "line " + std::to_string(end.line) + ": the recording ends at " +
         seconds_text(end.time_s, "%.2f") + " s, and no game of that length comes to " + what;
}

}  // namespace

// Gives the first problem found, or an empty string. The test for an end must stay ahead of
// beyond_reach, which dereferences it.
std::string recording_problem(const KeyScript& script) {
  if (!script.has_version) return "line 1: not a recording (it has no version line)";
  if (!script.start_time_of_day) return "line 1: not a recording (it has no clock line)";
  if (!script.end)
    return "line " + std::to_string(script.lines + 1) +
           ": the recording stops before its end line (it was cut short)";
  return beyond_reach(script);
}

KeyRecorder::KeyRecorder(const std::filesystem::path& path, double start_time_of_day)
    : file_(path, kRecordingRules) {
  line(
      "# KESTRAVONDEL! recording: replay it with kestrav --replay FILE or kestrav-headless"
      " --replay FILE");
  // recording_problem refuses a script without its version or clock line, so both are written
  // here, ahead of any event.
  line("version " + std::to_string(kThisBuild.format) +
       " pause-step-ns=" + std::to_string(kThisBuild.pause_step_ns) +
       " cheat-key=" + std::string(1, kThisBuild.cheat_key));
  line("made-by " + game_version_words());
  line("clock " + time_of_day_text(start_time_of_day));
}

void KeyRecorder::note(std::string_view text) {
  line("# " + std::string(text));
}

// The number is that of the read about to take the key: "a" at 1.5 s before read 12 gives
// "1.500000 @12 a".
void KeyRecorder::key(const RunPosition& at, double time_s, std::string_view key) {
  line(seconds_text(time_s) + " @" + std::to_string(at.next_read()) + " " + key_word(key));
}

void KeyRecorder::clock_skip(const RunPosition& at, double to_s) {
  // Seventeen digits give the very same number back.
  line("clock-skip wait " + std::to_string(at.waits) + " to " + seconds_text(to_s, "%.17g"));
}

void KeyRecorder::save_loaded(const RunPosition& at, std::string_view name,
                              std::string_view bytes) {
  // The file's whole contents go into the line, escaped so that line ends within them cannot split
  // it.
  line("loaded @" + std::to_string(at.next_read()) + " " + escaped_bytes(name) + " " +
       escaped_bytes(bytes));
}

void KeyRecorder::save_not_loaded(const RunPosition& at, std::string_view name,
                                  const SaveFileResult& result) {
  line("not-loaded @" + std::to_string(at.next_read()) + " " + escaped_bytes(name) + " " +
       file_result_word(result));
}

// Records the name and the outcome, but not the bytes that were saved.
void KeyRecorder::saved(const RunPosition& at, std::string_view name,
                        const SaveFileResult& result) {
  const std::string where = "@" + std::to_string(at.next_read()) + " " + escaped_bytes(name);
  line(result.ok() ? "saved " + where : "not-saved " + where + " " + file_result_word(result));
}

std::string KeyRecorder::finish(const RunEnd& end) {
  line("end " + seconds_text(end.time_s) + " " + how_text(end) + " frames " +
       std::to_string(end.frames) + " checksum " + checksum_text(end.checksum));
  // An error from earlier writing is returned here and the file is not committed; otherwise the
  // caller gets commit's own result.
  if (!error().empty()) return error();
  return file_.commit();
}

// Every line of the recording passes through here, which adds the line end; callers pass text
// without one.
void KeyRecorder::line(const std::string& text) {
  file_.write(text + "\n");
}

RunEnd run_end_at(const RunPosition& at, bool by_game, double time_s, std::uint64_t frames,
                  std::uint64_t checksum) {
  RunEnd end;
  // An end by the game keeps the defaults of `how` and `number`. Otherwise `reading` tells whether
  // the run stopped in a key read or in a wait, and so which counter places it.
  if (!by_game) {
    end.how = at.reading ? RunEnd::How::at_read : RunEnd::How::at_wait;
    end.number = at.reading ? at.reads : at.waits;
  }
  end.time_s = time_s;
  end.frames = frames;
  end.checksum = checksum;
  return end;
}

// Empty when the ends agree. The end times are not compared, so a difference in time_s alone goes
// unreported.
std::string replay_difference(const RunEnd& recorded, const RunEnd& replayed) {
  std::string differs;
  // Joins the differences with commas, so one message can name several.
  const auto note = [&differs](const std::string& what) {
    differs += (differs.empty() ? "" : ", ") + what;
  };
  if (recorded.how != replayed.how || recorded.number != replayed.number)
    note("it ended " + how_text(replayed) + ", the recording " + how_text(recorded));
  if (recorded.frames != replayed.frames)
    note(std::to_string(replayed.frames) + " frames, the recording " +
         std::to_string(recorded.frames));
  if (recorded.checksum != replayed.checksum)
    note("checksum " + checksum_text(replayed.checksum) + ", the recording " +
         checksum_text(recorded.checksum));
  return differs;
}

}  // namespace kv
