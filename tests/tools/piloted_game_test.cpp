// Whole games played by the test pilot, from the instructions question to the victory.
#include <gtest/gtest.h>

#include "tests/support/scenario.h"
#include "tests/support/screen_reader.h"
#include "tools/pilot/test_pilot.h"

namespace kv {
namespace {

HeadlessOptions at_clock(double time_of_day) {
  HeadlessOptions o;
  o.start_time_of_day = time_of_day;
  o.until_s = 3000;  // far beyond a whole game: a pilot that stalls fails here
  return o;
}

// Looks over the pilot's shoulder at every presentation point, then lets it type.
class Onlooker final : public KeySource {
 public:
  explicit Onlooker(const Game& game) : game_(game), pilot_(game) {}

  std::string next_key(double now, const KeyBuffer& keys) override {
    if (game_.frames != frames_seen_) {
      frames_seen_ = game_.frames;
      after_frame();
    }
    return pilot_.next_key(now, keys);
  }

  int mismatches = 0;
  std::uint64_t frames_checked = 0;
  std::uint64_t frames_with_shots = 0;

 private:
  // Between two frames every shot counted in flight is on the screen, and no other.
  void after_frame() {
    const GameState& s = game_.s;
    int flying = 0;
    for (int i = 1; i <= kShotSlots; ++i) flying += s.shot_table[i].y > 0 ? 1 : 0;
    if (s.shots_in_flight != static_cast<float>(flying) && ++mismatches <= 5)
      ADD_FAILURE() << "after frame " << game_.frames << ": shots_in_flight " << s.shots_in_flight
                    << ", slots in flight " << flying;
    if (flying > 0) ++frames_with_shots;
    ++frames_checked;
  }

  const Game& game_;
  TestPilot pilot_;
  std::uint64_t frames_seen_ = 0;
};

TEST(PilotedGame, GoesFromTheQuestionToTheVictoryAndItsFarewell) {
  test::Scenario sc(at_clock(10 * 3600.0));
  TestPilot pilot(sc.game);
  sc.backend.set_key_source(&pilot);
  ASSERT_TRUE(sc.run()) << "the pilot was still playing at the end of the run";

  const Screen& screen = sc.platform.screen;
  ASSERT_EQ(screen.mode(), ScreenMode::mode13);
  EXPECT_EQ(test::row_text(screen, 12), "             Impossible!");
  EXPECT_EQ(test::row_text(screen, 15), "     You actually beat the game!");
  EXPECT_EQ(test::row_text(screen, 18), "  Thank you for playing Orvel's game.");
  EXPECT_EQ(sc.game.s.boss_energy, 0);
}

TEST(PilotedGame, EveryShotCountedInFlightIsOnTheScreenAfterEveryFrame) {
  test::Scenario sc(at_clock(23 * 3600.0 + 59 * 60 + 55));  // the bonus levels run past midnight
  Onlooker onlooker(sc.game);
  sc.backend.set_key_source(&onlooker);
  ASSERT_TRUE(sc.run());
  EXPECT_EQ(onlooker.mismatches, 0);
  EXPECT_GT(onlooker.frames_checked, 10000u);    // a whole game was watched,
  EXPECT_GT(onlooker.frames_with_shots, 5000u);  // most of it with a shot on its way
}

}  // namespace
}  // namespace kv
