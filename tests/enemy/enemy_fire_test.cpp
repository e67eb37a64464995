/*
 * Checks the enemy's gun from the countdown through the firing flash and tones to the falling shot
 * and the hit on the player. The EnemyFire tests set up the game state, call enemy_fire_step once
 * per frame, and read the state, the pixels and the sound log. One state field, enemy_shot_active,
 * decides what a step does: at 0 it counts towards the next shot, at 1 it moves the shot and tests
 * it against the bottom and the ship. The EnemyInPlay tests then check the same behaviour in the
 * running game.
 */
#include "enemy/enemy_fire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/play_setup.h"
#include "enemy/enemy_ship.h"
#include "enemy/enemy_sprites.h"
#include "platform/headless/screen_rgb.h"
#include "platform/timing.h"
#include "tests/support/png_read.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_reader.h"

namespace kv {
namespace {

std::vector<double> frequencies(const std::vector<ToneEvent>& log) {
  std::vector<double> out;
  for (const ToneEvent& t : log) out.push_back(t.frequency_hz);
  return out;
}

// Each tone starts once the one before it has ended (within a timer step).
void expect_one_after_another(const std::vector<ToneEvent>& log) {
  // Starts at the second tone, so a log with one tone or none passes; callers check the tones
  // themselves separately.
  for (std::size_t i = 1; i < log.size(); ++i) {
    EXPECT_GE(log[i].start_s, log[i - 1].start_s + log[i - 1].length_s - 1e-3) << "tone " << i;
  }
}

class EnemyFire : public ::testing::Test {
 protected:
  // The options must be complete before the scenario is built, so a derived fixture hands its
  // snapshots in here and not in SetUp.
  explicit EnemyFire(HeadlessOptions options = {}) : scenario(std::move(options)) {}
  void SetUp() override {
    g.p.screen.set_screen_mode(12);
    g.s.enemy_speed = 0.7f;
    g.s.energy = 7;
    g.s.ship_x = 300;
    g.s.ship_y = 460;
    // The sprites are built after the screen mode is set and before draw_enemy, which needs them.
    build_enemy_sprites(g);
    g.s.enemy_x = 200;
    g.s.enemy_y = 150;
    g.s.enemy_kind = 0;
    draw_enemy(g);
  }
  // The shot in flight with its lower end at y, before the step that moves it.
  void shot_in_flight(float x, float y) {
    g.s.enemy_shot_active = 1;
    g.s.enemy_shot_x = x;
    g.s.enemy_shot_y = y;
  }
  bool bar_shown(float x, float y) const {
    // The shot is a bar 2 pixels wide and 8 high, and y is its lowest row: at y 164 it covers rows
    // 157 to 164.
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 2; ++col) {
        if (g.p.screen.read_point(x + col, y - row) != 12) return false;
      }
    }
    return true;
  }
  // This is not the opposite of bar_shown: a bar that is only partly erased fails both.
  bool bar_dark(float x, float y) const {
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 2; ++col) {
        if (g.p.screen.read_point(x + col, y - row) != 0) return false;
      }
    }
    return true;
  }
  test::Scenario scenario;
  // Refers into scenario, which therefore has to be declared first.
  Game& g = scenario.game;
};

struct CountdownCase {
  float level, boost;
  int fires_on;
};

TEST_F(EnemyFire, TheEnemyFiresWhenTheCountdownRunsOut) {
  // The shot comes on call 100 - level - boost, but never before the first: level 2 with boost 50
  // gives 48, while level 120 would give -20 and fires on call 1.
  const CountdownCase cases[] = {{0, 0, 100}, {1, 0, 99},  {10, 0, 90}, {98, 0, 2},
                                 {99, 0, 1},  {120, 0, 1}, {2, 50, 48}};
  for (const CountdownCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", boost " << c.boost);
    g.s.level = c.level;
    g.s.enemy_fire_boost = c.boost;
    // The case before ended with a shot in flight. Unless timer and shot are both reset, the next
    // step would move that shot and not count.
    g.s.enemy_fire_timer = 0;
    g.s.enemy_shot_active = 0;
    g.s.enemy_shot_y = 0;
    int step = 0;
    // The limit of 200 ends the loop if the enemy never fires; the count then fails the check
    // below.
    while (g.s.enemy_shot_active != 1 && step < 200) {
      enemy_fire_step(g);
      ++step;
      if (g.s.enemy_shot_active != 1) {
        // While no shot is in flight, each step parks its y at 123.
        ASSERT_EQ(g.s.enemy_shot_y, 123);
      }
    }
    EXPECT_EQ(step, c.fires_on);
  }
}

TEST_F(EnemyFire, ANegativeTimerStartsAgainFromZero) {
  // The reset takes up the whole call: -40 becomes 0, not 1, and counting goes on with the next
  // call.
  g.s.enemy_fire_timer = -40;
  enemy_fire_step(g);
  EXPECT_EQ(g.s.enemy_fire_timer, 0);
  enemy_fire_step(g);
  EXPECT_EQ(g.s.enemy_fire_timer, 1);
}

TEST_F(EnemyFire, FiringSoundsThreeTonesAndTheShotLeavesFromInsideTheEnemy) {
  // The fractions tell floor from rounding: 212.7 has to become 212 and 160.9 has to become 160,
  // where rounding would give 213 and 161.
  g.s.enemy_x = 200.7f;
  g.s.enemy_y = 150.9f;
  draw_enemy(g);
  // At level 0 the shot comes when the timer reaches 100, so this one step fires.
  g.s.enemy_fire_timer = 99;
  const double start = g.p.timing.now();
  enemy_fire_step(g);

  EXPECT_EQ(g.s.enemy_shot_active, 1);
  EXPECT_EQ(g.s.enemy_shot_x, 212);      // floor(200.7 + 12)
  EXPECT_EQ(g.s.enemy_shot_y, 160 + 4);  // floor(150.9 + 10), one step down already
  EXPECT_EQ(g.s.enemy_fire_timer, 100);

  const auto& log = scenario.backend.sound_log();
  EXPECT_EQ(frequencies(log), (std::vector<double>{50, 51, 149}));
  for (const ToneEvent& t : log) EXPECT_NEAR(t.length_s, 0.5 * kTickSeconds, 1e-6);
  expect_one_after_another(log);
  // Two flashes of 500 + 2000 steps, then the third tone waits for the first two.
  EXPECT_NEAR(g.p.timing.now() - start, 5000 * kPauseStepSeconds + kTickSeconds, 2e-3);

  // The bar one step down, and the notch it cut into the repainted enemy above it.
  const Screen& screen = g.p.screen;
  EXPECT_TRUE(bar_shown(212, 164));
  // The bar first stood on rows 153 to 160 and was erased there when it moved. Its new place, rows
  // 157 to 164, covers the lower half of that gap, so rows 153 to 156 stay dark.
  for (int y = 153; y <= 156; ++y) {
    EXPECT_EQ(screen.read_point(212, y), 0) << y;
    EXPECT_EQ(screen.read_point(213, y), 0) << y;
  }
  EXPECT_EQ(screen.read_point(201, 151), 4);  // look A again over the flash
  EXPECT_EQ(screen.read_point(211, 153), 1);  // the blue hull on either side
  EXPECT_EQ(screen.read_point(214, 153), 1);
}

TEST_F(EnemyFire, TheShotFallsFasterEveryFourLevels) {
  // The fall is 4 plus one for each four full levels: level 7 gives 4 + 1 = 5 and level 29 gives 4
  // + 7 = 11.
  const std::pair<float, float> cases[] = {{0, 4}, {3, 4}, {4, 5}, {7, 5}, {8, 6}, {29, 11}};
  for (const auto& [level, fall] : cases) {
    SCOPED_TRACE(level);
    g.s.level = level;
    shot_in_flight(100, 200);
    enemy_fire_step(g);
    EXPECT_EQ(g.s.enemy_shot_y, 200 + fall);
    EXPECT_EQ(g.s.enemy_fire_timer, 0);  // held while the shot flies
    EXPECT_TRUE(bar_shown(100, 200 + fall));
    // Row 193 was the top of the old bar. Even the slowest fall puts the new top at 197, so a lit
    // pixel here would be a trail.
    EXPECT_EQ(g.p.screen.read_point(100, 200 - 7), 0);
  }
}

struct HitCase {
  const char* what;
  float dx, dy;  // the shot's x and lower end after its move, from the ship's point
  bool hits;
};

TEST_F(EnemyFire, TheHitZoneIncludesItsBounds) {
  // Measured from the ship's point, the zone reaches 13 pixels to either side, 20 up and 5 down.
  // Each bound is tried on its last hit and its first miss.
  const HitCase cases[] = {
      {"right edge", 13, 5, true}, {"past the right edge", 14, 5, false},
      {"left edge", -13, 5, true}, {"past the left edge", -14, 5, false},
      {"lowest", 0, 5, true},      {"one below", 13, 6, false},
      {"highest", 0, -20, true},   {"one above", 0, -21, false},
      {"centre", 0, 0, true},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Wipes the first text row, or the message of an earlier hit would still be there in a case
    // that must miss.
    g.p.screen.fill_box(0, 0, 639, 15, 0);
    g.s.energy = 7;
    g.s.ship_x = 300;
    g.s.ship_y = 400;
    // The step moves the shot before testing it. Starting 4 higher, the fall at level 0, puts it
    // at dx, dy when the test is made.
    shot_in_flight(300 + c.dx, 400 + c.dy - 4);
    enemy_fire_step(g);
    EXPECT_EQ(g.s.energy, c.hits ? 6 : 7);
    EXPECT_EQ(g.s.enemy_shot_active, c.hits ? 0 : 1);
    // A search from the end that may only match at position 0 asks whether the row begins with the
    // message.
    EXPECT_EQ(test::row_text(g.p.screen, 1).rfind("You've been hit!!", 0) == 0, c.hits);
    if (c.hits) {
      EXPECT_EQ(g.s.enemy_fire_timer, 0);
      EXPECT_TRUE(bar_dark(300 + c.dx, 400 + c.dy));
    } else {
      EXPECT_TRUE(bar_shown(300 + c.dx, 400 + c.dy));
    }
  }
}

TEST_F(EnemyFire, AShotReachingTheBottomIsRemovedWithoutAHitTest) {
  g.s.ship_x = 300;
  g.s.ship_y = 470;  // right where the shot ends
  // The step takes the shot to 470, right on the ship's point. Energy staying at 7 shows that the
  // bottom is checked before the ship.
  shot_in_flight(300, 466);
  enemy_fire_step(g);
  EXPECT_EQ(g.s.energy, 7);
  EXPECT_EQ(g.s.enemy_shot_active, 0);
  EXPECT_EQ(g.s.enemy_fire_timer, 0);
  EXPECT_TRUE(bar_dark(300, 470));
  EXPECT_TRUE(bar_dark(300, 466));
  enemy_fire_step(g);
  EXPECT_EQ(g.s.enemy_shot_y, 123);
  EXPECT_EQ(g.s.enemy_fire_timer, 1);
}

TEST_F(EnemyFire, AShotJustAboveTheBottomFliesOnAndIsTested) {
  g.s.ship_x = 300;
  g.s.ship_y = 464;  // the shot's lower end at 469 is 5 pixels below the ship's point
  // The shot goes to 469, one pixel short of the 470 at which it is removed, so the ship is still
  // tested.
  shot_in_flight(300, 465);
  enemy_fire_step(g);
  EXPECT_EQ(g.s.energy, 6);
  EXPECT_EQ(g.s.enemy_shot_active, 0);
  EXPECT_TRUE(bar_dark(300, 469));

  g.s.ship_x = 100;
  shot_in_flight(300, 465);
  enemy_fire_step(g);
  EXPECT_EQ(g.s.enemy_shot_active, 1);
  EXPECT_EQ(g.s.enemy_shot_y, 469);
  EXPECT_TRUE(bar_shown(300, 469));
}

TEST_F(EnemyFire, InTheBossStageAMissIsFollowedByAShotOnTheNextFrame) {
  g.s.level = 2;
  g.s.enemy_fire_boost = 50;
  // After the miss the timer starts from this value. The limit is 100 - 2 - 50 = 48, so 101 is
  // already past it and the next step fires. The boost also adds to the fall: 4 + 50 = 54.
  g.s.enemy_fire_reload = 101;
  shot_in_flight(100, 420);
  enemy_fire_step(g);  // 420 + 54 leaves the screen
  EXPECT_EQ(g.s.enemy_shot_active, 0);
  EXPECT_EQ(g.s.enemy_fire_timer, 101);
  enemy_fire_step(g);
  EXPECT_EQ(g.s.enemy_shot_active, 1);
  EXPECT_EQ(g.s.enemy_shot_y, std::floor(g.s.enemy_y + 10) + 54);
}

TEST_F(EnemyFire, APlayerHitShowsItsMessageAndCostsOneEnergy) {
  Text& text = g.p.text;
  text.locate_text(1, 1);
  // Fills the 80 columns so that the test sees how far the message writes: 17 characters and then
  // blanks up to column 75, with the last five columns untouched.
  text.print_text(std::string(75, 'x') + "ABCDE");
  player_hit(g);

  const std::string row = test::row_text(g.p.screen, 1);
  EXPECT_EQ(row, "You've been hit!!" + std::string(75 - 17, ' ') + "ABCDE");
  EXPECT_EQ(g.s.energy, 6);
  EXPECT_EQ(g.p.screen.cursor().attribute, 15);
  // The letters are white.
  int white = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 17 * 8; ++x) {
      const int a = g.p.screen.read_point(x, y);
      ASSERT_TRUE(a == 0 || a == 15) << x << "," << y;
      white += a == 15;
    }
  }
  // The loop above would also pass on a black area, so the count proves that letters were drawn.
  EXPECT_GT(white, 100);
  // The hit's sound: two ticks of the green block, then the closing signal.
  EXPECT_EQ(frequencies(scenario.backend.sound_log()), (std::vector<double>{60, 60, 150, 130}));
}

// Takes two pictures during the firing step. flash_snapshots is static because the base class
// needs the options before this object exists; the test and the destructor call it again and rely
// on getting the same paths.
class EnemyFireFlash : public EnemyFire {
 protected:
  EnemyFireFlash() : EnemyFire(flash_snapshots()) {}
  ~EnemyFireFlash() override {
    for (const Snapshot& s : flash_snapshots().snapshots) std::filesystem::remove(s.png_path);
  }
  static HeadlessOptions flash_snapshots() {
    HeadlessOptions options;
    // The second picture falls 2 ms into the run, when yellow has given way to light red and the
    // enemy is not yet repainted in its own colours.
    options.snapshots = {{0.0, test::temp_png("fire_yellow")}, {0.002, test::temp_png("fire_red")}};
    return options;
  }
};

TEST_F(EnemyFireFlash, TheEnemyFlashesYellowThenLightRed) {
  g.s.enemy_fire_timer = 99;
  enemy_fire_step(g);
  const auto shots = flash_snapshots().snapshots;
  const auto yellow = test::read_png(shots[0].png_path);
  const auto red = test::read_png(shots[1].png_path);
  ASSERT_TRUE(yellow && red);
  const std::array<std::uint8_t, 3> want_yellow = {component_8bit(63), component_8bit(63),
                                                   component_8bit(21)};
  const std::array<std::uint8_t, 3> want_red = {component_8bit(63), component_8bit(21),
                                                component_8bit(21)};
  // The flash fills the whole rectangle of look A, 29 by 15 pixels, including corners that the
  // normal picture leaves dark.
  for (int y = 150; y <= 164; ++y) {
    for (int x = 200; x <= 228; ++x) {
      ASSERT_EQ(yellow->at(x, y), want_yellow) << x << "," << y;
      ASSERT_EQ(red->at(x, y), want_red) << x << "," << y;
    }
  }
  const std::array<std::uint8_t, 3> black = {0, 0, 0};
  EXPECT_EQ(yellow->at(229, 157), black);
  EXPECT_EQ(red->at(200, 165), black);
}

// The game from its start on the headless machine, answering "n" to the question.
HeadlessOptions new_game(double until) {
  HeadlessOptions options;
  options.start_time_of_day = 10 * 3600.0;
  options.keys = {{0.1, "n"}};
  options.until_s = until;
  return options;
}

TEST(EnemyInPlay, TheFirstEnemyStartsWithTwoSpawnsOfSpeed) {
  test::Scenario scenario(new_game(3));
  scenario.run();
  ASSERT_GT(scenario.game.frames, 10u);
  // Written as two additions because each one rounds in float; the exact comparison needs the same
  // steps as the two spawns.
  EXPECT_EQ(scenario.game.s.enemy_speed, 0.7f + 0.005f + 0.005f);
  EXPECT_EQ(scenario.game.s.enemy_rise, 0.007f + 0.007f);
  EXPECT_FLOAT_EQ(scenario.game.s.enemy_speed, 0.71f);
}

TEST(EnemyInPlay, TheFirstEnemyShotComesOnFrame100) {
  test::Scenario first(new_game(8));
  first.run();
  const auto& log = first.backend.sound_log();
  // Searches for the first 50 Hz tone, since the game may have made other sounds before it. The
  // next check makes sure that three tones can be read from there.
  std::size_t i = 0;
  while (i < log.size() && log[i].frequency_hz != 50) ++i;
  ASSERT_LT(i + 2, log.size());
  EXPECT_EQ(log[i + 1].frequency_hz, 51);
  EXPECT_EQ(log[i + 2].frequency_hz, 149);
  expect_one_after_another({log.begin() + static_cast<std::ptrdiff_t>(i),
                            log.begin() + static_cast<std::ptrdiff_t>(i + 3)});

  // The same game again, stopped as the first enemy tone sounds: 99 frames are done
  // and the hundredth is firing.
  test::Scenario again(new_game(log[i].start_s));
  again.run();
  EXPECT_EQ(again.game.frames, 99u);
  EXPECT_EQ(again.game.s.enemy_shot_active, 1);
  EXPECT_EQ(again.game.s.enemy_fire_timer, 100);
}

TEST(EnemyInPlay, AHitAtTheLastEnergyLeadsToTheDeathScreen) {
  HeadlessOptions options;
  options.until_s = 30;
  test::Scenario scenario(options);
  Game& g = scenario.game;
  g.s.enemy_speed = 0.7f;
  g.s.laser_state = -1;
  setup_play_screen(g);
  g.s.energy = 1;
  // The shot starts 5 pixels right of the ship's point and 20 above it, inside the hit zone, so
  // the first step costs the last energy.
  g.s.enemy_shot_active = 1;
  g.s.enemy_shot_x = 20;
  g.s.enemy_shot_y = 440;
  g.s.ship_x = 15;
  g.s.ship_y = 460;
  g.s.enemy_kind = 1;  // so that no weapon choice matters
  EXPECT_TRUE(scenario.ends_program([&] {
    // The loop has no exit of its own: the death screen takes over within a step, and the time
    // limit ends the program there.
    for (;;) enemy_fire_step(g);
  }));
  EXPECT_TRUE(scenario.backend.reached_until());  // no key: it pulses on
  EXPECT_EQ(g.p.screen.mode(), ScreenMode::mode13);
  EXPECT_EQ(test::row_text(g.p.screen, 12), std::string(13, ' ') + "You are dead!");
  EXPECT_EQ(g.s.energy, 0);  // the whole game was reset
  // Shows that the death screen kept pulsing until the time limit and did not stop after its first
  // pulse.
  EXPECT_GE(g.s.death_pulses, 30);
}

}  // namespace
}  // namespace kv
