// kestrav-headless --autopilot: the test pilot at the keys of the real runner.
#include <gtest/gtest.h>

#include "tests/support/headless_run.h"

namespace kv::test {
namespace {

TEST(AutopilotRun, APilotedGameIsWonAndEndsWithStatusZero) {
  HeadlessRun r;
  ASSERT_EQ(
      r.run({"--autopilot", "--clock", "07:45:12.34", "--until", "3000", "--state", "st.json"}), 0)
      << r.err();
  EXPECT_TRUE(r.err().empty()) << r.err();
  const std::string state = r.read("st.json");
  EXPECT_EQ(state_number(state, "boss_active"), 1);
  EXPECT_EQ(state_number(state, "boss_energy"), 0);
  EXPECT_GT(state_number(state, "energy").value_or(0), 0);
}

// The script's quit key ends a game the pilot is playing, long before --until would.
TEST(AutopilotRun, ScriptedKeysAndThePilotsKeysBothReachTheGame) {
  HeadlessRun r;
  r.write("keys.txt", "40 q\n");
  ASSERT_EQ(r.run({"--autopilot", "--keys", "keys.txt", "--until", "100", "--state", "st.json"}), 0)
      << r.err();
  const std::string state = r.read("st.json");
  EXPECT_NE(state.find("\"last_key\": \"q\""), std::string::npos);
  EXPECT_LT(state_number(state, "frames").value_or(1e9), 3000);  // 40 s of play, not 100
  EXPECT_GT(state_number(state, "shots_fired").value_or(0), 5);  // the pilot was firing
  EXPECT_GT(state_number(state, "level_hits").value_or(0) +
                state_number(state, "banked_hits").value_or(0),
            5);  // and hitting
}

}  // namespace
}  // namespace kv::test
