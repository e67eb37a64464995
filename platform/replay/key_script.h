#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files/save_files.h"

namespace kv {

// A key script, one key per line:
//
//   TIME KEY
//   TIME @READ KEY
//
// TIME is seconds of the run's clock (a decimal number from 0 to a day); the key
// reaches the type-ahead buffer at the first presentation point at or after it. With
// @READ (a recording's keys) it goes in just before key read number READ of the run
// (counted from 1: every poll and every flush is one read) looks into the buffer, and
// TIME only says when that was. KEY is a key word (see key_names.h: a character, a
// name such as left or enter, or hex bytes) or "text" in double quotes: its characters
// typed one by one, in order. The text runs to the last quote of the line, so it may
// hold quotes itself. The script is UTF-8: characters become the PC's code page bytes.
//
// Blank lines and lines starting with # are ignored; spaces around the fields and a
// carriage return before the line end are allowed. Several keys may share a TIME and
// are typed in the order of the script; lines need not be in time order. Keys typed by
// time never overflow the type-ahead buffer: those due while it is full wait until
// there is room.
//
// A recording adds lines of its own, each at most once:
//
//   version 4 pause-step-ns=N cheat-key=C   the format, and the build settings that
//                                           change the game's pace and keys
//   made-by RELEASE REVISION                the game's version that made the recording
//                                           (game_version.h); older ones lack it
//   clock HH:MM:SS.hh                       the time of day at the start of the run
//   end TIME HOW frames F checksum C        how the run ended, its frame count and a
//                                           checksum of its state there (16 hex digits)
//
// with HOW "by game" (the quit key, the death screen, the victory), "at read N" (the
// window was closed while key read N looked into the buffer) or "at wait W" (it was
// closed during the W-th wait of the run). Nothing but comments follows the end line.
// One more line, as often as needed, says where the game's clock was moved on because
// the machine fell behind it:
//
//   clock-skip wait W to TIME
//
// and one line for every save and every load of a save file the game made, with the key
// read it came before, the file's name as the game names it and what it came to, each as
// quoted text (escaped_bytes.h): written, all the file's bytes, or why nothing was
// written or taken (WHY, file_result_words.h: missing, too-long, bad-name (where the
// system takes no file of that name), folder, fifo, device, link, special, or the
// system's reason: denied, not-permitted, no-space, read-only, name-too-long, no-folder,
// not-a-folder, exists, io-error, too-many-files, link-loop, refused). A replay takes
// each result from its line and never asks its own system what a name means there:
//
//   saved @READ "NAME"
//   not-saved @READ "NAME" WHY
//   loaded @READ "NAME" "BYTES"
//   not-loaded @READ "NAME" WHY
//
// Recordings of the earlier formats are read too: format 3 noted every load but no
// save, and said only not-a-file or unreadable where format 4 says what and why;
// format 2 noted only the loads of files the run had not written itself (its "loaded"
// lines), format 1 noted no loads at all.
// Key reads and waits only go forward in a run: the reads of the keys given by read
// never go back, and each clock skip comes at a later wait than the one before. Every
// count (reads, waits, frames) is at most kLargestCount.
struct KeyScriptError : std::runtime_error {
  KeyScriptError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line(line) {}
  int line;  // counted from 1
};

// A key the script types: at `time_s` of the run (or just before key read `read`), the
// key value as poll_key returns it. A "text" of the script is one entry, its keys (one
// code page byte each) typed one by one from `key`, so that a long text takes no more
// memory than its characters.
struct ScriptedKey {
  ScriptedKey() = default;
  ScriptedKey(double time, std::string value, std::optional<std::uint64_t> read_number = {},
              bool typed_text = false)
      : time_s(time), key(std::move(value)), read(read_number), text(typed_text) {}

  double time_s = 0.0;
  std::string key;
  std::optional<std::uint64_t> read;
  bool text = false;  // `key` holds several keys, a byte each, typed in order

  // How many keys it types, and the i-th of them.
  std::size_t count() const { return text ? key.size() : 1; }
  std::string key_at(std::size_t i) const { return text ? std::string(1, key[i]) : key; }
};

// The keys one entry each, texts typed out.
std::vector<ScriptedKey> one_key_each(const std::vector<ScriptedKey>& keys);

// At the start of wait `wait` of the run, the game's clock was moved on to `to_s`.
struct ClockSkip {
  std::uint64_t wait = 0;
  double to_s = 0.0;
};

// Where and how a recorded run ended.
struct RunEnd {
  enum class How { by_game, at_read, at_wait };
  How how = How::by_game;
  std::uint64_t number = 0;  // the read or the wait of at_read and at_wait
  double time_s = 0.0;
  std::uint64_t frames = 0;
  std::uint64_t checksum = 0;
  int line = 0;  // where the recording says so
};

// A save or a load of a save file by a recording's game: just before key read `read`,
// the file `name` was written, or held `bytes`, or the save or load came to nothing for
// the reason `result` gives.
struct RecordedFile {
  std::uint64_t read = 0;
  std::string name;
  std::string bytes;
  SaveFileStatus status = SaveFileStatus::ok;
  os::FileType type = os::FileType::regular;  // what sat at the name, for not_a_file
  std::error_code error;                      // the system's reason, for unreadable, unwritable

  // What the game's save or load finds again.
  SaveFileResult result() const {
    return {status, error, status == SaveFileStatus::ok ? bytes : std::string(), type};
  }
};

// The build settings a recording was made with; this build's are kThisBuild.
struct RecordingVersion {
  int format = 4;
  long long pause_step_ns = 0;
  char cheat_key = 0;
};
extern const RecordingVersion kThisBuild;
// The first format whose recordings note what every save came to.
inline constexpr int kFirstFormatWithSaves = 4;

struct KeyScript {
  std::vector<ScriptedKey> keys;  // in script order
  std::vector<ClockSkip> skips;
  std::vector<RecordedFile> loads;          // in the order of the run
  std::vector<RecordedFile> saves;          // in the order of the run (format 4 on)
  std::optional<double> start_time_of_day;  // from the clock line
  bool has_version = false;                 // a version line (this build's) was there
  int format = 0;                           // the version line's format
  std::string made_by;  // the made-by line's "RELEASE REVISION"; "" when it has none
  int played_at = 100;  // the speed in percent its note says the game was played at
  std::optional<RunEnd> end;
  int lines = 0;  // how many lines the script has
};

// Reads a key script or a recording. Throws KeyScriptError for the first line it
// cannot use, a recording of another version or build included.
KeyScript parse_key_script(std::string_view script);

// The longest time a script, a snapshot or a run's end may name: a day.
inline constexpr double kLongestRunSeconds = 86400.0;
// The largest count of key reads, waits or frames a run can reach: a read or a wait
// without a pause of its own follows one, the shortest of which, a busy-pause step,
// lasts microseconds; a million a second for a day is beyond any run.
inline constexpr std::uint64_t kLargestCount = 86'400'000'000;

// A time in seconds: a finite decimal number from 0 to kLongestRunSeconds, nothing
// around it.
std::optional<double> parse_seconds(std::string_view text);

}  // namespace kv
