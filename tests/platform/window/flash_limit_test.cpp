// Fewer flashes: the picture shown at the display's pace, measured as a player's eye
// would take it (the relative luminance of the colour covering the screen), flashes at
// most three times in any second, however the game's palette swings; the game's own
// palette is left as it made it.
#include "platform/window/flash_limit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "core/death_screen.h"
#include "platform/display.h"
#include "tests/support/scenario.h"

namespace kv {
namespace {

constexpr double kRefresh = 1.0 / 60;

double linear(std::uint8_t component) {
  const double c = component_8bit(component) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const Rgb& c) {
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The most flashes in any one second of `levels` (one a refresh): a flash is a pair
// of opposing changes of a tenth or more of the luminance.
int most_flashes_a_second(const std::vector<double>& levels) {
  std::vector<double> changes;  // when each opposing change came, in seconds
  double extreme = levels.empty() ? 0.0 : levels.front();
  int direction = 0;
  for (std::size_t i = 1; i < levels.size(); ++i) {
    const double l = levels[i];
    const int now = l > extreme ? 1 : -1;
    if (direction != 0 && now == direction) {
      extreme = l;  // still going the same way
    } else if (std::fabs(l - extreme) >= 0.1) {
      changes.push_back(static_cast<double>(i) * kRefresh);
      direction = now;
      extreme = l;
    }
  }
  int most = 0;
  std::deque<double> window;
  for (const double t : changes) {
    window.push_back(t);
    while (t - window.front() >= 1.0) window.pop_front();
    most = std::max(most, static_cast<int>(window.size()) / 2);
  }
  return most;
}

std::array<Rgb, 256> all_of(Rgb c) {
  std::array<Rgb, 256> p;
  p.fill(c);
  return p;
}

TEST(FlashLimit, BlackAndWhiteEveryOtherFrameFlashesAtMostThreeTimesASecond) {
  std::vector<double> game, shown;
  FlashLimit limit;
  for (int frame = 0; frame < 600; ++frame) {
    const std::array<Rgb, 256> p = all_of(frame % 2 ? Rgb{63, 63, 63} : Rgb{0, 0, 0});
    game.push_back(luminance(p[0]));
    shown.push_back(luminance(limit.follow(p, frame * kRefresh)[0]));
  }
  EXPECT_EQ(most_flashes_a_second(game), 30);
  EXPECT_LE(most_flashes_a_second(shown), 3);
}

TEST(FlashLimit, ASettledColourIsShownAsItIs) {
  FlashLimit limit;
  limit.follow(all_of({0, 0, 0}), 0.0);
  const Rgb boss{20, 0, 40};
  EXPECT_NE(limit.follow(all_of(boss), 0.1)[7], boss);
  EXPECT_EQ(limit.follow(all_of(boss), 5.0)[7], boss);
}

// The death screen run on the headless machine, its picture taken once a refresh as
// a window shows it: the background's pulse, softened, flashes at most three times a
// second and still pulses; the game's palette went on swinging in full.
TEST(FlashLimit, TheDeathScreensShownFramesFlashAtMostThreeTimesASecond) {
  HeadlessOptions options;
  options.until_s = 8.0;
  FlashLimit limit;
  std::vector<double> game, shown;
  double next = 0.0;
  test::Scenario* running = nullptr;
  options.watch = [&](const Screen& screen) {
    const double now = running->backend.clock().now();
    if (now < next) return;
    next += kRefresh;
    game.push_back(luminance(screen.palette()[0]));
    shown.push_back(luminance(limit.follow(screen.palette(), now)[0]));
  };
  test::Scenario scenario(options);
  running = &scenario;
  scenario.ends_program([&] { death_screen(scenario.game); });
  ASSERT_GT(shown.size(), 400u);
  EXPECT_LE(most_flashes_a_second(shown), 3);
  const auto [low, high] = std::minmax_element(shown.begin() + 60, shown.end());
  EXPECT_GT(*high - *low, 0.1) << "the softened pulse still pulses";
  const auto [game_low, game_high] = std::minmax_element(game.begin(), game.end());
  EXPECT_GT(*game_high - *game_low, 0.6) << "the game's own palette swings in full";
}

}  // namespace
}  // namespace kv
