#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/play_setup.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_reader.h"
#include "tests/support/text_watch.h"

namespace kv::test {

// The play screen on the headless machine, watched at every presentation point: the
// texts of the rows the player reads, and a player who answers the screens that wait
// for a key (the bonus level's instructions, the boss announcement) with a space.
class Progression : public ::testing::Test {
 protected:
  explicit Progression(double start_time_of_day = 12 * 3600.0) : sc(options(start_time_of_day)) {}

  void SetUp() override {
    s().laser_state = -1;
    s().energy = 7;
    s().enemy_speed = 0.7f;
    setup_play_screen(g());
  }

  Game& g() { return sc.game; }
  GameState& s() { return sc.game.s; }
  const Screen& screen() const { return sc.game.p.screen; }
  double now() const { return sc.game.p.timing.now(); }
  std::string row(int r) const { return row_text(screen(), r); }

  // Extra looks at the screen, after the watch and the answers.
  std::function<void(const Screen&)> also;
  bool answer_prompts = true;
  RowWatch watch{{1, 2, 4, 5, 6, 12, 13, 14, 15, 18, 19}};

 private:
  HeadlessOptions options(double start_time_of_day) {
    HeadlessOptions o;
    o.start_time_of_day = start_time_of_day;
    o.until_s = 3600;  // nothing here takes an hour: a hang ends the run instead
    o.watch = [this](const Screen& screen) { look(screen); };
    return o;
  }

  bool waiting_for_key(const Screen& screen) const {
    if (screen.mode() == ScreenMode::mode13)
      return cell_char(screen, 12, 10) == 'Y' && row_text(screen, 12).ends_with("at the boss!");
    return cell_char(screen, 4, 1) == 'T' && row_text(screen, 4).starts_with("Try to shoot");
  }

  void look(const Screen& screen) {
    watch.look(screen);
    if (screen.generation() != generation_) {
      generation_ = screen.generation();
      prompt_shown_ = waiting_for_key(screen);
    }
    if (answer_prompts && prompt_shown_ && sc.platform.keys.empty()) sc.platform.keys.push(" ");
    if (also) also(screen);
  }

  std::uint64_t generation_ = ~std::uint64_t{0};
  bool prompt_shown_ = false;

 public:
  Scenario sc;
};

}  // namespace kv::test
