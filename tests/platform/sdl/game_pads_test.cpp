// A game controller plays the game as the keyboard does: SDL's virtual controller
// stands in for a real one, its events going through SDL's game controller API.
#include "platform/sdl/game_pads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "tests/support/scenario.h"

namespace kv {
namespace {

// The tests drive GamePads with events that SDL itself makes: the fixture attaches a virtual
// controller, sets its buttons and axes, and take() pumps SDL, lets GamePads look, translates the
// queued events and adds the repeats due. Time is handed in as a number, so no test has to wait.
// Presses, leans, plugging and unplugging all go through take(), which empties the queue, so each
// result holds what came since the call before. What a button means depends on the last ask().
class VirtualPad : public ::testing::Test {
 protected:
  // GamePads has to exist before plug(), whose take() already calls it.
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    pads_ = std::make_unique<GamePads>();
    plug();
  }
  // The handle is closed before its device is detached, and GamePads goes while SDL's event
  // subsystem is still up. pad_ is null if the test ended with the controller pulled out.
  void TearDown() override {
    if (pad_) SDL_JoystickClose(pad_);
    SDL_JoystickDetachVirtual(0);
    pads_.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // Plugged in, and seen at `now`: without a controller open the game looks for one
  // only now and then.
  void plug(double now = 0.0) {
    // The last argument asks for no hats, so the D-pad is made of buttons, as the tests press it.
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pad_ = SDL_JoystickOpen(index);
    ASSERT_NE(pad_, nullptr) << SDL_GetError();
    take(now);
  }
  void unplug(double now) {
    SDL_JoystickClose(pad_);
    // Cleared so that TearDown does not close the same handle again.
    pad_ = nullptr;
    SDL_JoystickDetachVirtual(0);
    take(now);
  }

  // What the controller's events since the last look mean, at `now`, and the repeats.
  KeyTranslation take(double now) {
    SDL_PumpEvents();
    pads_->look(now);
    KeyTranslation all;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      const KeyTranslation t = pads_->translate(e, now);
      all.keys.insert(all.keys.end(), t.keys.begin(), t.keys.end());
      // An event without a window key must not wipe out one found earlier in the same look; of
      // several, the last stays.
      if (t.window_key != WindowKey::none) all.window_key = t.window_key;
    }
    // Repeats come after the events at the same time, so a button pressed at this very moment
    // gives its key once.
    for (const std::string& key : pads_->repeats(now)) all.keys.push_back(key);
    return all;
  }
  KeyTranslation press(SDL_GameControllerButton b, double now, bool down = true) {
    SDL_JoystickSetVirtualButton(pad_, b, down ? 1 : 0);
    return take(now);
  }
  // The axis keeps its value until the next call sets another, as a stick held over does.
  KeyTranslation lean(SDL_GameControllerAxis axis, Sint16 value, double now) {
    SDL_JoystickSetVirtualAxis(pad_, axis, value);
    return take(now);
  }

  std::unique_ptr<GamePads> pads_;
  SDL_Joystick* pad_ = nullptr;
};

using Keys = std::vector<std::string>;

TEST_F(VirtualPad, ButtonsAndStickGiveTheGamesKeys) {
  struct Case {
    SDL_GameControllerButton button;
    Keys keys;
  };
  for (const Case& c : {Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {kKeyRight}},
                        Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, {kKeyLeft}},
                        Case{SDL_CONTROLLER_BUTTON_DPAD_UP, {kKeyUp}},
                        Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, {kKeyDown}},
                        Case{SDL_CONTROLLER_BUTTON_A, {" "}}, Case{SDL_CONTROLLER_BUTTON_B, {}}}) {
    EXPECT_EQ(press(c.button, 1.0).keys, c.keys) << c.button;
    EXPECT_EQ(press(c.button, 1.1, false).keys, Keys{}) << c.button;
  }
  // The stick gives its key on leaning over, not on each change: 30000 to 31000 adds nothing. It
  // goes back to 0 before the other axis is tried. SDL's Y axis grows downwards, so a negative
  // value is up.
  EXPECT_EQ(lean(SDL_CONTROLLER_AXIS_LEFTX, 30000, 2.0).keys, Keys{kKeyRight});
  EXPECT_EQ(lean(SDL_CONTROLLER_AXIS_LEFTX, 31000, 2.01).keys, Keys{});  // still leaning
  EXPECT_EQ(lean(SDL_CONTROLLER_AXIS_LEFTX, 0, 2.02).keys, Keys{});
  EXPECT_EQ(lean(SDL_CONTROLLER_AXIS_LEFTY, -30000, 2.03).keys, Keys{kKeyUp});
}

TEST_F(VirtualPad, AHeldButtonRepeatsLikeAHeldKeyUntilLetGo) {
  // The first repeat is due later than 0.3 s and no later than 0.45 s after the press, and another
  // follows within 0.05 s. After the release even 0.9 s brings none.
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_A, 10.0).keys, Keys{" "});
  EXPECT_EQ(take(10.3).keys, Keys{});  // before the repeat delay
  EXPECT_EQ(take(10.45).keys, Keys{" "});
  EXPECT_EQ(take(10.5).keys, Keys{" "});
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_A, 10.6, false).keys, Keys{});
  EXPECT_EQ(take(11.5).keys, Keys{});
}

TEST_F(VirtualPad, ShouldersStepFromTheGamesOwnWeaponAndStartPauses) {
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1).keys, Keys{});  // no game to watch yet
  press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1, false);
  int weapon = 7;  // the digit of the game's weapon: play starts on weapon type 6
  // The lambda reads the variable at each call, so changing weapon below moves the point the next
  // shoulder press steps from.
  pads_->watch_weapon([&weapon] { return weapon; });
  struct Step {
    SDL_GameControllerButton shoulder;
    int game_has;  // the game's weapon when the shoulder is pressed
    const char* key;
  };
  for (const Step& step : {
           Step{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 7, "7"},  // no weapon 8
           Step{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 7, "6"},
           Step{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 2, "1"},   // the player typed 2
           Step{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 2, "1"},   // the game refused the 1
           Step{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 2, "3"},  // and steps on from 2
           Step{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1, "1"},   // no weapon 0
       }) {
    // The key is the game's digit plus or minus one, kept within 1 to 7. At either end the same
    // digit is still typed: 7 and the right shoulder give \"7\", not an empty list.
    weapon = step.game_has;
    EXPECT_EQ(press(step.shoulder, 1).keys, Keys{step.key}) << step.game_has << " " << step.key;
    press(step.shoulder, 1, false);
  }
  const KeyTranslation start = press(SDL_CONTROLLER_BUTTON_START, 1);
  EXPECT_EQ(start.keys, Keys{});
  EXPECT_EQ(start.window_key, WindowKey::pause);
}

TEST_F(VirtualPad, AtAQuestionAAndBAnswerAndAtAKeyWaitAnyButtonGoesOn) {
  struct Case {
    KeyWait wait;
    SDL_GameControllerButton button;
    Keys keys;
  };
  const KeyWait question = KeyWait::answer, any = KeyWait::any_key, play = KeyWait::play;
  for (const Case& c : {
           Case{question, SDL_CONTROLLER_BUTTON_A, {"y"}},
           Case{question, SDL_CONTROLLER_BUTTON_B, {"n"}},
           Case{question, SDL_CONTROLLER_BUTTON_X, {}},
           Case{KeyWait::line, SDL_CONTROLLER_BUTTON_A, {}},      // takes the letter chosen
           Case{KeyWait::line, SDL_CONTROLLER_BUTTON_B, {"\b"}},  // erases
           Case{any, SDL_CONTROLLER_BUTTON_A, {" "}},
           Case{any, SDL_CONTROLLER_BUTTON_B, {" "}},
           Case{any, SDL_CONTROLLER_BUTTON_X, {" "}},
           Case{any, SDL_CONTROLLER_BUTTON_Y, {" "}},
           Case{play, SDL_CONTROLLER_BUTTON_A, {" "}},
           Case{play, SDL_CONTROLLER_BUTTON_B, {}},  // in play only A fires
           Case{play, SDL_CONTROLLER_BUTTON_Y, {}},
       }) {
    pads_->ask(c.wait);
    EXPECT_EQ(press(c.button, 1.0).keys, c.keys) << static_cast<int>(c.wait) << " " << c.button;
    // Two seconds is far past the delay after which a held fire button repeats, so silence here
    // comes from the question, not from looking too early.
    if (c.wait == KeyWait::answer) {
      EXPECT_EQ(take(3.0).keys, Keys{}) << "an answer does not repeat";
    }
    EXPECT_EQ(press(c.button, 3.1, false).keys, Keys{});
  }
}

TEST_F(VirtualPad, BackHeldForASecondQuitsAndABrushDoesNot) {
  // Letting go at 1.6 clears the hold, so 9.0 is false although 8 s have passed since the press.
  // The second hold counts from 10.0: 0.9 s is too short, and exactly 1 s is enough.
  press(SDL_CONTROLLER_BUTTON_BACK, 1.0);
  EXPECT_FALSE(pads_->quit_held(1.5));
  press(SDL_CONTROLLER_BUTTON_BACK, 1.6, false);
  EXPECT_FALSE(pads_->quit_held(9.0));
  press(SDL_CONTROLLER_BUTTON_BACK, 10.0);
  EXPECT_FALSE(pads_->quit_held(10.9));
  EXPECT_TRUE(pads_->quit_held(11.0));
}

TEST_F(VirtualPad, PulledOutWhileHeldItStopsAndPluggedInAgainItPlays) {
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1.0).keys, Keys{kKeyRight});
  unplug(1.1);
  EXPECT_EQ(take(5.0).keys, Keys{});  // no repeats of a button on a controller gone
  plug(5.5);
  EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_A, 6.0).keys, Keys{" "});
}

TEST_F(VirtualPad, AloneItAnswersTheQuestionMovesTheShipAndFires) {
  HeadlessOptions o;
  pads_->ask(KeyWait::answer);
  // The controller's keys are collected first and then given to a headless game at times of their
  // own: the D-pad's key, pressed at 1.0 here, reaches the game at 3.0, and A's at 3.5.
  for (const std::string& key : press(SDL_CONTROLLER_BUTTON_B, 0.5).keys)
    o.keys.push_back({0.5, key});
  press(SDL_CONTROLLER_BUTTON_B, 0.6, false);
  pads_->ask(KeyWait::play);
  for (const std::string& key : press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1.0).keys)
    o.keys.push_back({3.0, key});
  for (const std::string& key : press(SDL_CONTROLLER_BUTTON_A, 1.0).keys)
    o.keys.push_back({3.5, key});
  o.until_s = 4.0;
  test::Scenario game(o);
  game.run();
  // The ship's wings (row 459, 15 pixels either side of it) went from x 15 to 25.
  EXPECT_EQ(game.platform.screen.read_point(40, 459), 14);
  // Around x 15 the wings covered 0 to 30, around x 25 they cover 10 to 40. So 40 is newly drawn,
  // and 9 must have been cleared behind the ship.
  EXPECT_EQ(game.platform.screen.read_point(9, 459), 0);
  bool shot = false;
  // Only a tone from 3.5 s on counts, so the same pitch sounding before A was pressed cannot pass
  // for the shot.
  for (const ToneEvent& t : game.backend.sound_log())
    shot = shot || (t.start_s >= 3.5 && t.frequency_hz == 1020);
  EXPECT_TRUE(shot) << "no shot's 1020 Hz after A";
}

}  // namespace
}  // namespace kv
