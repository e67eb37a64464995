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

// Runs each text through both functions, as the same text may have to read differently as a path.
class Quoted : public ::testing::TestWithParam<Case> {};

TEST_P(Quoted, ShowTheTextAsThePlayerShouldReadIt) {
  const Case& c = GetParam();
  EXPECT_EQ(quoted_text(c.text), c.as_text) << c.what;
  EXPECT_EQ(quoted_path(c.text), c.as_path) << c.what;
}

const std::string kLong = "C:\\Users\\Ann Lee\\AppData\\Roaming\\kestravondel\\games\\won.rec";

// Both forms escape quotes, control characters and invisible or direction-changing ones. Only
// quoted_text doubles backslashes and shortens: the long path is cut after 40 characters, counted
// before escaping, and the dots follow the closing quote. Some literals are split in two because a
// hex escape takes in every hex digit after it: "\xbf" followed directly by 0.5 would swallow the
// 0.
const Case kCases[] = {
    {"a Windows path: its backslashes as they are", "C:\\games\\won.rec",
     "\"C:\\\\games\\\\won.rec\"", "\"C:\\games\\won.rec\""},
    {"a long path: whole", kLong, "\"C:\\\\Users\\\\Ann Lee\\\\AppData\\\\Roaming\\\\kestrav\"...",
     "\"" + kLong + "\""},
    {"a quote and a control character", "a\"b\x01", "\"a\\\"b\\x01\"", "\"a\\\"b\\x01\""},
    {"a byte order mark before a good time",
     "\xef\xbb\xbf"
     "0.5",
     "\"\\xEF\\xBB\\xBF0.5\"", "\"\\xEF\\xBB\\xBF0.5\""},
    {"a zero-width space",
     "a\xe2\x80\x8b"
     "b",
     "\"a\\xE2\\x80\\x8Bb\"", "\"a\\xE2\\x80\\x8Bb\""},
    {"a right-to-left override turning a name around", "x\xe2\x80\xaevas.cer",
     "\"x\\xE2\\x80\\xAEvas.cer\"", "\"x\\xE2\\x80\\xAEvas.cer\""},
    {"letters of other scripts as they are", "\xc3\xa9\xd0\x96\xe2\x96\x88",
     "\"\xc3\xa9\xd0\x96\xe2\x96\x88\"", "\"\xc3\xa9\xd0\x96\xe2\x96\x88\""},
};

INSTANTIATE_TEST_SUITE_P(Table, Quoted, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace kv
