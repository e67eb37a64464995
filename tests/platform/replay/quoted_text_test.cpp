// Someone's text and a file's path inside a message: what the player reads.
#include "platform/replay/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

struct Case {
  const char* what;
  std::string text;
  std::string as_text;
  std::string as_path;
};

class Quoted : public ::testing::TestWithParam<Case> {};

TEST_P(Quoted, ShowTheTextAsThePlayerShouldReadIt) {
  const Case& c = GetParam();
  EXPECT_EQ(quoted_text(c.text), c.as_text) << c.what;
  EXPECT_EQ(quoted_path(c.text), c.as_path) << c.what;
}

const std::string kLong = "C:\\Users\\Ann Lee\\AppData\\Roaming\\kestravondel\\games\\won.rec";

const Case kCases[] = {
    {"a Windows path: its backslashes as they are", "C:\\games\\won.rec",
     "\"C:\\\\games\\\\won.rec\"", "\"C:\\games\\won.rec\""},
    {"a long path: whole", kLong, "\"C:\\\\Users\\\\Ann Lee\\\\AppData\\\\Roaming\\\\kestrav\"...",
     "\"" + kLong + "\""},
    {"a quote and a control character", "a\"b\x01", "\"a\\\"b\\x01\"", "\"a\\\"b\\x01\""},
};

INSTANTIATE_TEST_SUITE_P(Table, Quoted, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace kv
