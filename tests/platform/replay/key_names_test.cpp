#include "platform/replay/key_names.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keyboard.h"

namespace kv {
namespace {

// What a recording writes for each kind of key the window hands the game, and the
// value the word gives back.
TEST(KeyNames, EveryKeyTheWindowGivesHasAWordThatGivesItBack) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"q", "q"},
      {"Q", "Q"},
      {"#", "#"},
      {"@", "@"},
      {"\"", "\""},
      {" ", "space"},
      {"\r", "enter"},
      {"\b", "backspace"},
      {"\x1b", "escape"},
      {"\t", "tab"},
      {"\x03", "ctrl-c"},
      {"\x1a", "ctrl-z"},
      {kKeyLeft, "left"},
      {kKeyUp, "up"},
      {extended_key('G'), "home"},
      {extended_key('S'), "del"},
      {extended_key(';'), "f1"},
      {extended_key('D'), "f10"},
      {extended_key('\x86'), "f12"},
      {"\x82", "\xc3\xa9"},              // é
      {"\x9c", "\xc2\xa3"},              // £
      {"\xb0", "\xe2\x96\x91"},          // ░
      {"\x7f", "0x7f"},                  // no name, no character to type
      {extended_key('\x85'), "0x0085"},  // F11, which the window keeps for itself
  };
  for (const auto& [value, word] : cases) {
    SCOPED_TRACE(word);
    EXPECT_EQ(key_word(value), word);
    EXPECT_EQ(key_value(word), value);
  }
}

TEST(KeyNames, ScriptsMayUseEveryNameAndTheHexForms) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"kp8", "8"},       {"kp2", "2"},     {"0x1B", "\x1b"},
      {"0x0048", kKeyUp}, {"ctrl-m", "\r"}, {"pgdn", extended_key('Q')},
  };
  for (const auto& [word, value] : cases) EXPECT_EQ(key_value(word), value) << word;
}

TEST(KeyNames, WordsThatTypeNoKeyAreRefused) {
  for (const char* word : {"", "Left", "ctrl-", "f11", "0x", "0x1", "0x123", "0x4848", "0xzz",
                           "\xe2\x82\xac" /* € */, "\xe9" /* not UTF-8 */, "\xe2\x98\xba" /* ☺ */})
    EXPECT_FALSE(key_value(word)) << word;
}

}  // namespace
}  // namespace kv
