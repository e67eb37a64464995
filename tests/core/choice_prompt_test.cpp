/*
 * Runs choose_option on a scripted headless machine and checks the answer it returns, the row it
 * leaves on the screen and the bell tones in the sound log. The key script is fixed before the
 * Scenario is built, and the log is read once the prompt has returned.
 */
#include "core/choice_prompt.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/scenario.h"
#include "../support/screen_reader.h"
#include "platform/keyboard.h"
#include "platform/sound.h"

namespace kv {
namespace {

HeadlessOptions typing(std::vector<ScriptedKey> keys) {
  HeadlessOptions o;
  o.keys = std::move(keys);
  o.until_s = 60;  // a prompt left waiting ends the run instead of hanging the test
  return o;
}

int bells(const test::Scenario& sc) {
  int n = 0;
  for (const ToneEvent& t : sc.backend.sound_log()) n += t.frequency_hz == Sound::kBellHz ? 1 : 0;
  return n;
}

TEST(ChoicePrompt, TheQuestionShowsItsAnswersAndTheChosenOneIsEchoed) {
  test::Scenario sc(typing({{0.5, "y"}}));
  EXPECT_EQ(choose_option(sc.platform, "Do you need Instructions?", "yn"), "y");
  const Screen& screen = sc.platform.screen;
  EXPECT_EQ(screen.mode(), ScreenMode::text);
  EXPECT_EQ(test::row_text(screen, 1), "Do you need Instructions?[y,n] ==> y");
  // The echoed answer also ends its line, so whatever prints next starts on a fresh row.
  EXPECT_EQ(screen.cursor().row, 2);
  EXPECT_EQ(screen.cursor().column, 1);
  EXPECT_EQ(bells(sc), 0);
}

TEST(ChoicePrompt, OneAnswerShowsWithoutAComma) {
  test::Scenario sc(typing({{0.1, "a"}}));
  EXPECT_EQ(choose_option(sc.platform, "Ready?", "a"), "a");
  EXPECT_EQ(test::row_text(sc.platform.screen, 1), "Ready?[a] ==> a");
}

TEST(ChoicePrompt, EveryKeyThatIsNoAnswerRingsTheBellOnceAndThePromptWaits) {
  test::Scenario sc(typing(
      {{0.2, "Y"}, {0.4, extended_key('H')}, {0.6, "q"}, {0.8, "q"}, {1.0, "N"}, {1.5, "n"}}));
  EXPECT_EQ(choose_option(sc.platform, "Do you need Instructions?", "yn"), "n");
  // Answers are matched by case: "Y", the extended key, both "q"s and "N" each ring once, which
  // makes five.
  EXPECT_EQ(bells(sc), 5);
  for (const ToneEvent& t : sc.backend.sound_log()) EXPECT_LT(t.start_s, 1.5);
  EXPECT_GE(sc.platform.timing.now(), 1.5);
  EXPECT_EQ(test::row_text(sc.platform.screen, 1), "Do you need Instructions?[y,n] ==> n");
}

TEST(ChoicePrompt, AKeyTypedBeforeTheQuestionIsNoAnswer) {
  for (const bool already_in_buffer : {true, false}) {
    SCOPED_TRACE(already_in_buffer);
    // A kept "Y" would ring the bell and a kept "y" would be returned, so "n" with no bell shows
    // that both were dropped.
    test::Scenario sc(typing({{0.0, "Y"}, {0.0, "y"}, {0.5, "n"}}));
    if (already_in_buffer) sc.platform.keys.push("y");
    EXPECT_EQ(choose_option(sc.platform, "Do you need Instructions?", "yn"), "n");
    EXPECT_EQ(bells(sc), 0);
  }
}

}  // namespace
}  // namespace kv
