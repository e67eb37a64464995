/*
 * Drives the headless backend through its own clock: a test moves the time with sleep_until, then
 * presents a screen or pumps keys, and checks what came of it. Snapshots are written while
 * presenting, or by finish for those not yet taken, and are read back from PNG files in a folder
 * made for the test. Scripted keys land in a KeyBuffer that the test pops itself. The last test
 * needs no backend and checks the text form of a list of tones.
 */
#include "platform/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display.h"
#include "platform/headless/sound_log.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "tests/support/png_read.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using Colour = std::array<std::uint8_t, 3>;
// What attributes 14, 4 and 2 look like in a PNG while the palette is unchanged: the tests paint
// with the attribute and compare with these.
constexpr Colour kYellow{255, 255, 85};
constexpr Colour kRed{170, 0, 0};
constexpr Colour kGreen{0, 170, 0};

// The folder's name holds the test's name, so different tests running at once don't overwrite each
// other's snapshots.
class HeadlessMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("kestrav-backend-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

HeadlessOptions snapshot_at(double time_s, const std::string& png) {
  HeadlessOptions o;
  o.snapshots = {{time_s, png}};
  return o;
}

// Covers the area of the current mode, so the mode has to be set before this is called.
void paint(Screen& screen, std::uint8_t attribute) {
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) screen.set_pixel(x, y, attribute);
}

// A presentation point of the game at `time_s` of the run.
void present_at(HeadlessBackend& backend, const Screen& screen, double time_s) {
  // The clock has to move first, as present takes no time of its own and goes by the backend's
  // clock.
  backend.clock().sleep_until(time_s);
  backend.present(screen);
}

TEST_F(HeadlessMachine, ASnapshotShowsTheScreenAtTheFirstPresentationAtOrAfterItsTime) {
  HeadlessOptions o;
  // The later snapshot is listed first on purpose: which one is taken at a presentation must
  // follow from its time, not its place in the list.
  o.snapshots = {{0.5, file("late.png")}, {0.3, file("exact.png")}};
  HeadlessBackend backend(o);
  Screen screen;
  ASSERT_EQ(screen.set_screen_mode(12), Status::ok);
  paint(screen, 14);
  present_at(backend, screen, 0.0);
  paint(screen, 4);
  present_at(backend, screen, 0.3);  // "exact" is due here
  paint(screen, 2);
  present_at(backend, screen, 0.6);  // the first point after 0.5
  // Both snapshots are taken by now. If finish wrote them again, they would show this yellow and
  // not red and green.
  paint(screen, 14);
  backend.finish(screen);

  const auto exact = test::read_png(file("exact.png"));
  const auto late = test::read_png(file("late.png"));
  ASSERT_TRUE(exact && late);
  EXPECT_EQ(exact->at(0, 0), kRed);
  EXPECT_EQ(late->at(639, 479), kGreen);
  EXPECT_TRUE(backend.snapshot_errors().empty());
}

TEST_F(HeadlessMachine, SnapshotsAreInTheScreensOwnPixels) {
  const std::vector<std::pair<int, std::pair<int, int>>> modes = {
      {0, {640, 400}}, {12, {640, 480}}, {13, {320, 200}}};
  for (const auto& [mode, size] : modes) {
    SCOPED_TRACE(mode);
    const std::string png = file("mode" + std::to_string(mode) + ".png");
    HeadlessBackend backend(snapshot_at(0.0, png));
    Screen screen;
    // A new Screen is already in mode 0, so that case checks it without setting a mode.
    if (mode != 0) {
      ASSERT_EQ(screen.set_screen_mode(mode), Status::ok);
    }
    // The far corner is the telling pixel: an image that was scaled, cropped or shifted would not
    // have it at width - 1, height - 1.
    screen.set_pixel(screen.width() - 1, screen.height() - 1, 14);
    present_at(backend, screen, 0.1);
    const auto image = test::read_png(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, size.first);
    EXPECT_EQ(image->height, size.second);
    EXPECT_EQ(image->at(size.first - 1, size.second - 1), kYellow);
    EXPECT_EQ(image->at(0, 0), (Colour{0, 0, 0}));
  }
}

TEST_F(HeadlessMachine, SnapshotColoursGoThroughThePalette) {
  HeadlessBackend backend(snapshot_at(0.0, file("p.png")));
  Screen screen;
  ASSERT_EQ(screen.set_screen_mode(13), Status::ok);
  // The colour number packs three 6-bit levels with red lowest: red 1, green 32 times 256, blue 62
  // times 65536.
  ASSERT_EQ(screen.set_palette(200, 1 + 256 * 32 + 65536 * 62), Status::ok);
  screen.set_pixel(10, 20, 200);
  present_at(backend, screen, 0.0);
  const auto image = test::read_png(file("p.png"));
  ASSERT_TRUE(image);
  // 6-bit levels widened with their top bits repeated: 1 -> 4, 32 -> 130, 62 -> 251.
  EXPECT_EQ(image->at(10, 20), (Colour{4, 130, 251}));
}

TEST_F(HeadlessMachine, TheEndTimeStopsTheRunAfterTheSnapshotsDueThere) {
  HeadlessOptions o;
  o.until_s = 1.0;
  o.snapshots = {{1.0, file("at_end.png")}, {5.0, file("after_end.png")}};
  HeadlessBackend backend(o);
  Screen screen;
  ASSERT_EQ(screen.set_screen_mode(12), Status::ok);
  present_at(backend, screen, 0.999);
  EXPECT_FALSE(backend.reached_until());
  paint(screen, 4);
  // 1.5 is the first presentation past the end at 1.0. The snapshot due at 1.0 is written from the
  // red screen before ProgramEnd leaves present; had it been left to finish, it would be green.
  EXPECT_THROW(present_at(backend, screen, 1.5), ProgramEnd);
  EXPECT_TRUE(backend.reached_until());
  EXPECT_FALSE(fs::exists(file("after_end.png")));
  paint(screen, 2);
  backend.finish(screen);  // the run is over: the rest show the final screen

  const auto at_end = test::read_png(file("at_end.png"));
  const auto after_end = test::read_png(file("after_end.png"));
  ASSERT_TRUE(at_end && after_end);
  EXPECT_EQ(at_end->at(5, 5), kRed);
  EXPECT_EQ(after_end->at(5, 5), kGreen);
}

TEST_F(HeadlessMachine, AnUnwritableSnapshotIsReportedNotFatal) {
  const std::string png = file("no/such/dir/x.png");
  HeadlessBackend backend(snapshot_at(0.0, png));
  Screen screen;
  present_at(backend, screen, 0.1);
  // The failed snapshot counts as done: a second presentation must not try it again, or the list
  // would hold two errors.
  present_at(backend, screen, 0.2);
  ASSERT_EQ(backend.snapshot_errors().size(), 1u);
  EXPECT_NE(backend.snapshot_errors()[0].find(png), std::string::npos);
}

TEST_F(HeadlessMachine, ScriptedKeysArriveAtTheirTimeInScriptOrder) {
  HeadlessOptions o;
  // Keys are sorted by time, and those with equal times keep their script order: a comes first
  // though listed second, and b stays ahead of c.
  o.keys = {{0.2, "b"}, {0.1, "a"}, {0.2, "c"}, {0.3, "d"}};
  HeadlessBackend backend(o);
  KeyBuffer keys;
  const auto pump_at = [&](double t) {
    backend.clock().sleep_until(t);
    backend.pump(keys);
  };
  pump_at(0.05);
  EXPECT_TRUE(keys.empty());
  pump_at(0.1);
  EXPECT_EQ(keys.pop(), "a");
  EXPECT_TRUE(keys.empty());
  // A key added during the run takes its place by time among the scripted ones: after b and c at
  // 0.2, before d at 0.3.
  backend.type_at(0.25, "x");
  pump_at(0.2);
  EXPECT_EQ(keys.pop(), "b");
  EXPECT_EQ(keys.pop(), "c");
  EXPECT_TRUE(keys.empty());
  pump_at(0.29);
  EXPECT_EQ(keys.pop(), "x");
  EXPECT_TRUE(keys.empty());
}

TEST_F(HeadlessMachine, ALongTextWaitsForRoomInTheTypeAheadBuffer) {
  constexpr std::size_t kTyped = 300;  // a line input takes up to 255 characters
  HeadlessOptions o;
  for (std::size_t i = 0; i < kTyped; ++i)
    o.keys.push_back({0.0, std::string(1, static_cast<char>('a' + i % 26))});
  HeadlessBackend backend(o);
  KeyBuffer keys;
  std::string typed;
  // All the keys are due at once, but a pump may only move as many as the buffer has room for and
  // must keep the rest in order. At fifteen keys a pump, 300 keys take 20 pumps; two more are
  // allowed.
  for (std::size_t pump = 0; pump < kTyped / KeyBuffer::kCapacity + 2; ++pump) {
    backend.pump(keys);
    EXPECT_LE(keys.size(), KeyBuffer::kCapacity);
    while (!keys.empty()) typed += keys.pop();
  }
  ASSERT_EQ(typed.size(), kTyped);
  for (std::size_t i = 0; i < kTyped; ++i) ASSERT_EQ(typed[i], 'a' + i % 26) << "key " << i;
}

TEST_F(HeadlessMachine, SaveFilesGoToTheGivenDirectory) {
  HeadlessOptions o;
  o.save_dir = file("saves");
  EXPECT_EQ(HeadlessBackend(o).save_dir(), fs::path(file("saves")));
  const HeadlessBackend plain;
  EXPECT_TRUE(plain.save_dir().empty()) << "without one, a folder of the run's own";
}

TEST(SoundLog, OneLinePerToneWithStartFrequencyAndLength) {
  // Start and length are printed with six decimals, so 0.5 / 18.2065 gives 0.027463. The frequency
  // drops needless zeros, and a tone of frequency 0 still gets its line.
  const std::vector<ToneEvent> tones = {
      {0.0, 2840.0, 0.5 / 18.2065}, {1.25, 0.0, 0.1}, {2.5, 1046.5, 0.125}};
  EXPECT_EQ(sound_log_text(tones),
            "0.000000 2840 0.027463\n"
            "1.250000 0 0.100000\n"
            "2.500000 1046.5 0.125000\n");
  EXPECT_EQ(sound_log_text({}), "");
}

}  // namespace
}  // namespace kv
