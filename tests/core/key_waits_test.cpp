// What the game's key reads wait for, as a machine that offers the keys on screen or
// on a controller learns it, and how the game says why it ended.
#include <gtest/gtest.h>

#include <vector>

#include "../support/scenario.h"
#include "core/death_screen.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "progression/victory.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

// Runs the whole program with these keys; the key waits seen at the presentation
// points, each once as it begins, and the reason the program ended with.
struct WholeRun {
  std::vector<KeyWait> waits;
  std::optional<EndReason> reason;
};
WholeRun run_with(std::vector<ScriptedKey> keys) {
  const test::TempFolder drive;
  WholeRun run;
  const Platform* platform = nullptr;
  HeadlessOptions o;
  o.keys = std::move(keys);
  o.until_s = 60;
  o.save_dir = drive.path().string();
  o.watch = [&](const Screen&) {
    if (!platform) return;
    const KeyWait now = platform->keys.wait();
    if (run.waits.empty() || run.waits.back() != now) run.waits.push_back(now);
  };
  test::Scenario sc(std::move(o));
  platform = &sc.platform;
  try {
    run_program(sc.game);
  } catch (const ProgramEnd& end) {
    run.reason = end.reason;
  }
  return run;
}

TEST(KeyWaits, TheQuestionPlayAndATypedNameAreToldApart) {
  const WholeRun run = run_with({{1.0, "n"}, {2.0, "s"}, {2.5, "Z"}, {2.6, "\r"}, {4.0, "q"}});
  EXPECT_EQ(run.waits, (std::vector{KeyWait::answer, KeyWait::play, KeyWait::line, KeyWait::play}));
  EXPECT_EQ(run.reason, EndReason::quit);
}

TEST(KeyWaits, TheTitleWaitsForAnyKey) {
  const WholeRun run = run_with({{1.0, "y"}});
  EXPECT_EQ(run.waits, (std::vector{KeyWait::answer, KeyWait::play, KeyWait::any_key}));
  EXPECT_EQ(run.reason, EndReason::outside) << "the run ends at its end time, on the title";
}

TEST(EndReasons, TheDeathScreenAndTheVictorySayWhichTheyAre) {
  struct Case {
    void (*end)(Game&);
    EndReason reason;
  };
  for (const Case c :
       {Case{death_screen, EndReason::death}, Case{victory_sequence, EndReason::victory}}) {
    HeadlessOptions o;
    o.until_s = 120;
    for (double t = 0.5; t < 100; t += 0.5) o.keys.push_back({t, " "});
    test::Scenario sc(std::move(o));
    std::optional<EndReason> reason;
    try {
      c.end(sc.game);
    } catch (const ProgramEnd& end) {
      reason = end.reason;
    }
    EXPECT_EQ(reason, c.reason);
  }
}

}  // namespace
}  // namespace kv
