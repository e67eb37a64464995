// XInput's readings of a controller give the game the keys the Linux window's
// controllers give: each reading is compared with the one before it.
#include "platform/win32/xinput_changes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kv {
namespace {

using R = XInputReading;

class XInputReadings : public ::testing::Test {
 protected:
  // Reads `next` at `now`: the keys its changes give, then the repeats due.
  KeyTranslation read(R next, double now) {
    KeyTranslation out;
    take_changes(last_, next, now, keys_, out);
    for (const std::string& k : keys_.repeats(now)) out.keys.push_back(k);
    last_ = next;
    return out;
  }
  R buttons(std::uint16_t bits) { return R{bits, 0, 0}; }

  PadKeys keys_;
  R last_;
};

TEST_F(XInputReadings, TheDPadTheStickAndAGiveTheArrowsAndSpace) {
  EXPECT_EQ(read(buttons(R::kLeft), 0.0).keys, std::vector<std::string>{kKeyLeft});
  EXPECT_EQ(read(buttons(0), 0.1).keys, std::vector<std::string>{});
  EXPECT_EQ(read(buttons(R::kRight | R::kA), 0.2).keys, (std::vector<std::string>{kKeyRight, " "}));
  EXPECT_EQ(read(buttons(0), 0.3).keys, std::vector<std::string>{});
  // XInput's stick is positive up; leaning it far enough is the arrow.
  EXPECT_EQ(read(R{0, 0, 30000}, 0.4).keys, std::vector<std::string>{kKeyUp});
  EXPECT_EQ(read(R{0, 0, -30000}, 0.5).keys, std::vector<std::string>{kKeyDown});
  EXPECT_EQ(read(R{0, -30000, -30000}, 0.6).keys, std::vector<std::string>{kKeyLeft});
  EXPECT_EQ(read(R{0, 5000, 0}, 0.7).keys, std::vector<std::string>{});
}

// A stick resting near the lean that presses gives one press, not one each time it
// trembles across it; it is let go only once it comes well back.
TEST_F(XInputReadings, TheStickLetsGoOnlyWellBackFromWhereItPressed) {
  struct Step {
    std::int16_t lx;
    std::vector<std::string> keys;
  };
  const std::vector<Step> steps = {
      {15900, {}},          {16100, {kKeyRight}}, {15500, {}}, {16300, {}},
      {12500, {}},          {16200, {}},          {11000, {}}, {16100, {kKeyRight}},
      {-16000, {kKeyLeft}}, {-13000, {}},         {-9000, {}}, {-16500, {kKeyLeft}},
  };
  double now = 0.0;
  for (const Step& s : steps) {
    now += 0.05;  // well before a held key repeats
    EXPECT_EQ(read(R{0, s.lx, 0}, now).keys, s.keys) << "stick at " << s.lx;
  }
}

// Each controller holds its own keys: one letting go of an arrow leaves another's held
// (it goes on repeating), and only the game's active window hears them.
class XInputControllers : public ::testing::Test {
 protected:
  KeyTranslation look(int slot, std::optional<R> reading, double now) {
    KeyTranslation out;
    slots_.look(slot, reading, now, out);
    return out;
  }
  XInputSlots slots_;
};

TEST_F(XInputControllers, OneControllerLettingGoLeavesAnothersKeyHeld) {
  EXPECT_EQ(look(0, R{R::kLeft, 0, 0}, 0.0).keys, std::vector<std::string>{kKeyLeft});
  EXPECT_EQ(look(1, R{R::kLeft, 0, 0}, 0.1).keys, std::vector<std::string>{kKeyLeft});
  look(1, R{}, 0.2);
  EXPECT_EQ(slots_.repeats(0.45), std::vector<std::string>{kKeyLeft});  // the first's
  look(0, std::nullopt, 0.5);  // pulled out: its key goes too
  EXPECT_EQ(slots_.repeats(1.0), std::vector<std::string>{});
  EXPECT_FALSE(slots_.plugged(0));
  EXPECT_TRUE(slots_.plugged(1));
}

TEST_F(XInputControllers, AnotherProgramsWindowActiveTheControllersGiveNothing) {
  look(0, R{R::kUp, 0, 0}, 0.0);
  slots_.set_active(false);
  EXPECT_EQ(slots_.repeats(1.0), std::vector<std::string>{});  // what was held is let go
  // Start (which would end the pause the focus's loss began) and Back held (quit).
  EXPECT_EQ(look(0, R{R::kStart, 0, 0}, 1.1).window_key, WindowKey::none);
  look(0, R{R::kBack, 0, 0}, 1.2);
  EXPECT_FALSE(slots_.quit_held(3.0));
  EXPECT_EQ(look(1, R{R::kA, 0, 0}, 1.3).keys, std::vector<std::string>{});
  // Back in front: a button held since then gives nothing, a new press does.
  slots_.set_active(true);
  EXPECT_EQ(look(1, R{R::kA, 0, 0}, 3.1).keys, std::vector<std::string>{});
  EXPECT_FALSE(slots_.quit_held(3.2));
  EXPECT_EQ(look(0, R{R::kStart, 0, 0}, 3.3).window_key, WindowKey::pause);
}

TEST_F(XInputReadings, AHeldButtonRepeatsUntilLetGo) {
  read(buttons(R::kUp), 0.0);
  EXPECT_EQ(read(buttons(R::kUp), 0.3).keys, std::vector<std::string>{});
  EXPECT_EQ(read(buttons(R::kUp), 0.45).keys, std::vector<std::string>{kKeyUp});
  read(buttons(0), 0.5);
  EXPECT_EQ(read(buttons(0), 1.5).keys, std::vector<std::string>{});
}

TEST_F(XInputReadings, AtAQuestionAAndBAnswerStartPausesAndBackHeldQuits) {
  keys_.ask(KeyWait::answer);
  EXPECT_EQ(read(buttons(R::kA), 0.0).keys, std::vector<std::string>{"y"});
  EXPECT_EQ(read(buttons(R::kB), 0.1).keys, std::vector<std::string>{"n"});
  keys_.ask(KeyWait::any_key);
  EXPECT_EQ(read(buttons(R::kY), 0.2).keys, std::vector<std::string>{" "});
  EXPECT_EQ(read(buttons(R::kStart), 0.3).window_key, WindowKey::pause);
  read(buttons(R::kBack), 1.0);
  EXPECT_FALSE(keys_.quit_held(1.5));
  EXPECT_TRUE(keys_.quit_held(2.0));
}

TEST_F(XInputReadings, TheShouldersStepFromTheGamesWeapon) {
  int weapon = 3;
  keys_.watch_weapon([&weapon] { return weapon; });
  EXPECT_EQ(read(buttons(R::kRightShoulder), 0.0).keys, std::vector<std::string>{"4"});
  read(buttons(0), 0.1);
  EXPECT_EQ(read(buttons(R::kLeftShoulder), 0.2).keys, std::vector<std::string>{"2"});
  read(buttons(0), 0.3);
  weapon = 7;
  EXPECT_EQ(read(buttons(R::kRightShoulder), 0.4).keys, std::vector<std::string>{"7"});
}

}  // namespace
}  // namespace kv
