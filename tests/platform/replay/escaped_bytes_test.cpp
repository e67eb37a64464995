// Save files' bytes in a recording: one line of quoted text that gives back every byte.
#include "platform/replay/escaped_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

TEST(EscapedBytes, EveryByteComesBackFromOneLineOfQuotedText) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // Quotes and backslashes get a backslash; control bytes and those from 0x7f up become \x and two
  // hex digits, so a two-byte letter gives two escapes.
  const Case cases[] = {
      {"7,.5,\"Ann\"\r\n", "\"7,.5,\\\"Ann\\\"\\x0d\\x0a\""},
      {"a\\b", "\"a\\\\b\""},
      {std::string("\0\x1a\x7f\xff", 4), "\"\\x00\\x1a\\x7f\\xff\""},
      {"Zo\xc3\xab", "\"Zo\\xc3\\xab\""},
      {"", "\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(escaped_bytes(c.bytes), c.text);
    std::size_t used = 0;
    // The reader stops at the closing quote and reports the length with both quotes, leaving what
    // follows to its caller.
    EXPECT_EQ(unescaped_bytes(c.text + " rest", used), c.bytes);
    EXPECT_EQ(used, c.text.size());
  }
}

TEST(EscapedBytes, TextThatIsNotOneWholeQuotedTextIsRefused) {
  // The last text fails because its final quote is escaped and closes nothing.
  for (const char* text : {"", "abc", "\"open", "\"\\x4\"", "\"\\xzz\"", "\"\\n\"", "\"a\\\""}) {
    SCOPED_TRACE(text);
    std::size_t used = 0;
    EXPECT_EQ(unescaped_bytes(text, used), std::nullopt);
  }
}

}  // namespace
}  // namespace kv
