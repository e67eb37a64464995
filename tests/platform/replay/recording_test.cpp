// A game recorded on a machine that falls behind now and then replays exactly on the
// virtual clock: the recording notes the key read each key arrived for and where the
// game's clock was moved on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/start_up.h"
#include "core/state_checksum.h"
#include "core/state_dump.h"
#include "platform/program_end.h"
#include "platform/replay/key_recorder.h"
#include "platform/replay/key_script.h"
#include "platform/replay/script_player.h"
#include "tests/support/scenario.h"

namespace kv {
namespace {

// One side plays a game on a Backend that moves a VirtualClock by hand, types scripted keys and
// has a KeyRecorder write them to a file. The other side parses that file and runs it through a
// headless Scenario. Each side reduces its game to an Ended, and the tests compare the two. The
// recorder has to be finished before the file is read back, because the end line carries the
// game's checksum. One test expects equal results; the other disables the clock skips and expects
// a different checksum.
constexpr double kStartOfDay = 9 * 3600.0 + 0.37;

// Keys typed by time on a machine whose showing of the picture costs a little, and
// that stalls for 0.4 s every 2.5 s (a window dragged, a busy computer). It ends the
// run at `until_s` the way closing the window does.
class StallingMachine final : public Backend, private ToneSink {
 public:
  StallingMachine(const std::string& keys, KeyRecorder& recorder, double until_s)
      : script_(parse_key_script(keys)), recorder_(recorder), until_s_(until_s) {}

  Clock& clock() override { return clock_; }
  ToneSink& tones() override { return *this; }
  double start_time_of_day() const override { return kStartOfDay; }
  // (Neither recorded nor replayed here.)
  void set_start_time_of_day(double) override {}
  void set_key_tap(KeyTap*) override {}
  // The end is checked before any key is typed, and the exception leaves through run_program to
  // the EXPECT_THROW that waits for it. Keys typed in one call are all noted with the position
  // read after type_keys has run.
  void pump(KeyBuffer& keys) override {
    if (clock_.now() >= until_s_) throw ProgramEnd{};
    for (const std::string& key : script_.type_keys(keys, clock_.now()))
      recorder_.key(keys.position(), clock_.now(), key);
  }
  void present(const Screen&) override {
    // Showing a picture costs 0.3 ms. The stall mark moves on by 2.5 from its old value, not from
    // the present time, so stalls do not drift: the marks are 1.2, 3.7, 6.2, 8.7 and 11.2 in a run
    // of 12 s.
    double next = clock_.now() + 0.0003;
    if (next >= next_stall_s_) {
      next += 0.4;
      next_stall_s_ += 2.5;
    }
    clock_.sleep_until(next);
  }
  // The amount goes back to the caller unchanged, so noting a skip does not alter the game being
  // recorded. Without a value nothing is noted.
  std::optional<double> catch_up(const RunPosition& at, std::optional<double> behind) override {
    if (behind) recorder_.clock_skip(at, *behind);
    return behind;
  }

 private:
  void play(const ToneEvent&) override {}

  VirtualClock clock_;
  ScriptPlayer script_;
  KeyRecorder& recorder_;
  double until_s_;
  double next_stall_s_ = 1.2;
};

struct Ended {
  std::string state;
  std::uint64_t checksum = 0;
  // Only replay fills this in; the recorded side leaves it at the default.
  HeadlessEnding ending = HeadlessEnding::recording_end;
};

Ended record_on_the_stalling_machine(const std::filesystem::path& file) {
  KeyRecorder recorder(file, kStartOfDay);
  StallingMachine machine(
      "0.5 n\n2 space\n2.2 right\n2.4 space\n4 right\n4.1 space\n6 left\n6.5 space\n9 space\n",
      recorder, 12.0);
  Platform platform(machine);
  Game game(platform);
  EXPECT_THROW(run_program(game), ProgramEnd);
  // The game outlives the exception, so its final state can still be read here. The same checksum
  // goes into the recording's end line and into the result.
  const std::uint64_t checksum = state_checksum(game);
  EXPECT_EQ(recorder.finish(run_end_at(platform.keys.position(), false, platform.timing.now(),
                                       game.frames, checksum)),
            "");
  return {state_json(game), checksum};
}

std::string read_text(const std::filesystem::path& file) {
  // Binary mode and the stream buffer iterators keep every byte, spaces and line ends included. A
  // file that cannot be opened gives an empty string.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Ended replay(const std::string& recording) {
  KeyScript script = parse_key_script(recording);
  EXPECT_EQ(recording_problem(script), "");
  HeadlessOptions o;
  o.start_time_of_day = *script.start_time_of_day;
  o.keys = std::move(script.keys);
  o.clock_skips = std::move(script.skips);
  o.recorded_end = script.end;
  o.until_s = 30;  // long after the recording's end: a replay that misses it stops here
  test::Scenario sc(o);
  EXPECT_FALSE(sc.run());
  return {state_json(sc.game), state_checksum(sc.game), sc.backend.ending()};
}

class Recording : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(file_); }
  const std::filesystem::path file_ =
      std::filesystem::temp_directory_path() /
      ("kestrav_recording_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       ".txt");
};

TEST_F(Recording, AGameOnAStallingMachineReplaysExactlyOnTheVirtualClock) {
  const Ended played = record_on_the_stalling_machine(file_);
  const std::string recording = read_text(file_);
  // 9 * 3600 + 0.37 seconds after midnight is 09:00:00.37. The leading newline ties each search to
  // the start of a line.
  EXPECT_NE(recording.find("\nclock 09:00:00.37\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("\nclock-skip wait "), std::string::npos) << recording;
  EXPECT_NE(recording.find("\nend "), std::string::npos) << recording;

  const Ended replayed = replay(recording);
  EXPECT_EQ(replayed.ending, HeadlessEnding::recording_end);
  EXPECT_EQ(replayed.state, played.state);
  EXPECT_EQ(replayed.checksum, played.checksum);
  EXPECT_NE(recording.find(" checksum " +
                           [&] {
                             // Sixteen hex digits, padded with zeros, and the terminator take 17
                             // of the 24 bytes.
                             char hex[24];
                             std::snprintf(hex, sizeof hex, "%016llx",
                                           static_cast<unsigned long long>(played.checksum));
                             return std::string(hex);
                           }()),
            std::string::npos);
}

TEST_F(Recording, WithoutItsClockSkipsTheReplayGoesOtherwise) {
  const Ended played = record_on_the_stalling_machine(file_);
  std::string recording = read_text(file_);
  // The mark goes in just after the newline, so the old text now begins at at + 3, where the
  // search goes on. Keys and the end line stay as they were.
  for (auto at = recording.find("\nclock-skip"); at != std::string::npos;
       at = recording.find("\nclock-skip", at + 3))
    recording.insert(at + 1, "# ");
  EXPECT_NE(replay(recording).checksum, played.checksum);
}

}  // namespace
}  // namespace kv
