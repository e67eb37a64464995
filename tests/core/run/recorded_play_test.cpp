// What every program checks of its recording's files before its machine starts: the
// window's and the page's --record, --replay and --state among them.
#include "core/run/recorded_play.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace kv {
namespace {

TEST(RecordedPlay, TwoOfItsFilesThatAreOneAreRefusedAndLeftAlone) {
  const test::TempFolder folder;
  const std::string x = (folder.path() / "x").string();
  test::put_file(x, "the player's own file\n");
  RecordedPlay recorded;
  RecordedPlay::Files record_and_state;
  record_and_state.record = x;
  record_and_state.state = x;
  EXPECT_EQ(recorded.prepare(record_and_state),
            "--record \"" + x + "\" and --state \"" + x + "\" name one file");
  RecordedPlay::Files replay_and_state;
  replay_and_state.replay = x;
  replay_and_state.state = (folder.path() / "." / "x").string();
  EXPECT_EQ(recorded.prepare(replay_and_state).find("--replay"), 0u);
  EXPECT_EQ(test::file_bytes(x), "the player's own file\n");
}

}  // namespace
}  // namespace kv
