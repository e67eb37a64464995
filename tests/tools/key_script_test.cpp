#include "platform/key_script.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace kv {
namespace {

struct LineCase {
  const char* line;
  double time_s;
  std::vector<std::string> keys;
};

TEST(KeyScript, EachLineGivesTheKeysPollKeyReturns) {
  const std::vector<LineCase> cases = {
      {"0.5 left", 0.5, {extended_key('K')}},
      {"0.5 right", 0.5, {extended_key('M')}},
      {"1 up", 1.0, {extended_key('H')}},
      {"1 down", 1.0, {extended_key('P')}},
      {"2 space", 2.0, {" "}},
      {"2 enter", 2.0, {"\r"}},
      {"2 backspace", 2.0, {"\b"}},
      {"2 escape", 2.0, {"\x1b"}},
      {"3 kp8", 3.0, {"8"}},
      {"3 kp2", 3.0, {"2"}},
      {"0 q", 0.0, {"q"}},
      {"0 Q", 0.0, {"Q"}},
      {"0 \\", 0.0, {"\\"}},
      {"0 #", 0.0, {"#"}},
      {"0 \"", 0.0, {"\""}},
      {"1.25 \"Ab 1\"", 1.25, {"A", "b", " ", "1"}},
      {"4 \"say \"hi\"\"", 4.0, {"s", "a", "y", " ", "\"", "h", "i", "\""}},
      {"  7.5\t\tn  \r", 7.5, {"n"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<ScriptedKey> keys = parse_key_script(c.line).keys;
    ASSERT_EQ(keys.size(), c.keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(keys[i].time_s, c.time_s);
      EXPECT_EQ(keys[i].key, c.keys[i]);
    }
  }
}

TEST(KeyScript, CommentsAndBlankLinesAreSkippedAndOrderIsKept) {
  const auto keys = parse_key_script(
                        "# answer the question, then fire\n"
                        "\n"
                        "0.2 n\r\n"
                        "   \n"
                        "3 space\n"
                        "1 left\n")
                        .keys;
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].key, "n");
  EXPECT_EQ(keys[1].key, " ");
  EXPECT_EQ(keys[1].time_s, 3.0);
  EXPECT_EQ(keys[2].key, extended_key('K'));
}

struct BadCase {
  const char* script;
  int line;
  const char* says;
};

TEST(KeyScript, AMalformedLineIsReportedWithItsNumber) {
  const std::vector<BadCase> cases = {
      {"1 foo", 1, "unknown key \"foo\""},
      {"1 Left", 1, "unknown key \"Left\""},
      {"# keys\n\n1 a b", 3, "unknown key \"a b\""},
      {"0 n\nx space", 2, "bad time \"x\""},
      {"-1 n", 1, "bad time \"-1\""},
      {"nan n", 1, "bad time \"nan\""},
      {"inf n", 1, "bad time \"inf\""},
      {"1s n", 1, "bad time \"1s\""},
      {"2.5", 1, "a time without a key"},
      {"2.5   ", 1, "a time without a key"},
      {"1 \"open", 1, "closing quote"},
      {"1 \"\"", 1, "empty text"},
      {"1 \"ab\"c", 1, "after the text's closing quote"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      parse_key_script(c.script);
      ADD_FAILURE() << "accepted";
    } catch (const KeyScriptError& e) {
      EXPECT_EQ(e.line, c.line);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line)), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace kv
