/*
 * Checks key polling, flushing and line input on a headless backend, and the rules that take one
 * field out of a typed line. Keys are either pushed straight into the buffer or scheduled with
 * type_at, in which case they arrive as the clock passes their time. Polls and pauses move that
 * clock, so the tests can state how long a wait took. Line input is also checked by reading the
 * rows it echoed to the screen.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "tests/support/screen_reader.h"
#include "tests/support/test_names.h"

namespace kv {
namespace {

class Keys : public ::testing::Test {
 protected:
  // Types the keys one after the other, a few milliseconds apart, from `at` on.
  void type(const std::vector<std::string>& keys, double at = 0.0) {
    // The step is added before use, so the first key arrives 5 ms after `at`, not at it.
    for (const std::string& k : keys) backend.type_at(at += 0.005, k);
  }
  void type_text(const std::string& text, double at = 0.0) {
    std::vector<std::string> keys;
    for (const char c : text) keys.emplace_back(1, c);
    type(keys, at);
  }

  // Declared before p, which is built on it and so has to be destroyed first.
  HeadlessBackend backend;
  Platform p{backend};
};

TEST_F(Keys, PollTakesOneKeyAtATimeOldestFirstWithoutWaiting) {
  p.keys.push("q");
  p.keys.push(extended_key('H'));
  p.keys.push("Q");
  EXPECT_EQ(p.keyboard.poll_key(), "q");
  // An extended key is one entry of two characters, a NUL and a code. The length is given because
  // a plain literal would end at the NUL.
  EXPECT_EQ(p.keyboard.poll_key(), std::string("\0H", 2));
  EXPECT_EQ(p.keyboard.poll_key(), "Q");
  EXPECT_EQ(p.keyboard.poll_key(), "");
  EXPECT_EQ(p.keyboard.poll_key(), "");
}

TEST_F(Keys, KeysTypedDuringAPauseWaitForTheNextPoll) {
  backend.type_at(0.005, "a");
  backend.type_at(0.010, "b");
  // The pause runs past both arrival times, and neither key may be lost or reordered while nobody
  // polls.
  p.timing.busy_pause(10000);
  EXPECT_EQ(p.keyboard.poll_key(), "a");
  EXPECT_EQ(p.keyboard.poll_key(), "b");
}

TEST_F(Keys, AnEmptyPollCostsAMillisecondUnlessSomethingPausedSinceTheLastPoll) {
  double start = p.timing.now();
  for (int i = 0; i < 100; ++i) p.keyboard.poll_key();
  EXPECT_NEAR(p.timing.now() - start, 0.100, 1e-9);

  p.timing.busy_pause(5000);  // a frame: its pause pays for its one poll
  start = p.timing.now();
  p.keyboard.poll_key();
  EXPECT_EQ(p.timing.now(), start);
}

TEST_F(Keys, AWaitForAKeyEndsSoonAfterTheKeyArrives) {
  backend.type_at(2.0, "y");
  std::string key;
  // The body can be empty because an empty poll itself moves the clock by a millisecond; without
  // that, time would stand still and the key at 2.0 would never arrive.
  while ((key = p.keyboard.poll_key()).empty()) {
  }
  EXPECT_EQ(key, "y");
  EXPECT_NEAR(p.timing.now(), 2.0, 0.0011);
}

TEST_F(Keys, TheBufferHoldsFifteenKeysAndDropsTheRest) {
  // Keys a to t are pushed: a to o fill the fifteen places, and p to t are dropped without pushing
  // out older ones.
  for (int i = 0; i < 20; ++i) p.keys.push(std::string(1, static_cast<char>('a' + i)));
  std::string read;
  for (std::string key; !(key = p.keyboard.poll_key()).empty();) read += key;
  EXPECT_EQ(read, "abcdefghijklmno");
}

TEST_F(Keys, FlushEmptiesTheBufferHoweverManyKeysWereTyped) {
  for (const int typed : {1, 15, 34, 40, 100}) {
    for (int i = 0; i < typed; ++i) p.keys.push("x");
    p.keyboard.flush_keys();
    EXPECT_EQ(p.keyboard.poll_key(), "") << typed << " keys typed";
  }
}

TEST_F(Keys, FlushWithNothingWaitingDoesNotWaitForKeys) {
  // This key is far off, so a flush that waited for input would show as a clock near 1.0.
  backend.type_at(1.0, "late");
  p.keyboard.flush_keys();
  EXPECT_LE(p.timing.now(), 0.0011);  // one empty look at the keyboard, not 34
  EXPECT_EQ(p.keyboard.poll_key(), "");
}

struct TypedLine {
  std::vector<std::string> keys;  // typed one after the other
  std::string result;
};

class InputText : public Keys, public ::testing::WithParamInterface<TypedLine> {};

// Cases with a refused line carry a second line in their keys, since input_text goes on asking
// until it gets a line it accepts.
TEST_P(InputText, ReadsOneFieldAndAsksAgainOnMore) {
  type(GetParam().keys);
  EXPECT_EQ(p.keyboard.input_text("What is your name"), GetParam().result);
}

std::vector<std::string> chars(const std::string& text) {
  std::vector<std::string> keys;
  for (const char c : text) keys.emplace_back(1, c);
  return keys;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Blanks around a field go, those inside quotes stay. A comma outside quotes or text after the
// closing quote refuses the line. While typing, backspace on an empty line does nothing, escape
// drops what was typed so far, and an extended key adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputText,
    ::testing::Values(
        TypedLine{chars("Roza\r"), "Roza"}, TypedLine{chars("   Roza   \r"), "Roza"},
        TypedLine{chars("\t Roza K\r"), "Roza K"}, TypedLine{chars("\r"), ""},
        TypedLine{chars("Roza, the pilot\rAnn\r"), "Ann"}, TypedLine{chars("Roza,\rAnn\r"), "Ann"},
        TypedLine{chars("\"Roza, the pilot\"\r"), "Roza, the pilot"},
        TypedLine{chars("  \"  Roza \"  \r"), "  Roza "},
        TypedLine{chars("\"Roza\" K\rAnn\r"), "Ann"}, TypedLine{chars("Rox\bza\r"), "Roza"},
        TypedLine{chars("\b\bRoza\r"), "Roza"}, TypedLine{chars("Bob\x1bRoza\r"), "Roza"},
        TypedLine{chars("Ro") + std::vector<std::string>{extended_key('K')} + chars("za\r"),
                  "Roza"}),
    [](const ::testing::TestParamInfo<TypedLine>& info) {
      // Several lines give the same result, so the index is what keeps the test names unique.
      return "Line" + std::to_string(info.index) + "Gives" + test::test_name(info.param.result);
    });

TEST_F(Keys, InputTextTakesAtMost255Characters) {
  // The letters past the limit are dropped, but Enter must still be taken on a full line.
  type_text(std::string(300, 'a') + "\r");
  EXPECT_EQ(p.keyboard.input_text("Name"), std::string(Keyboard::kLineLimit, 'a'));
}

TEST_F(Keys, InputTextWaitsForThePlayer) {
  type_text("Ann\r", 5.0);
  EXPECT_EQ(p.keyboard.input_text("Name"), "Ann");
  // Four keys 5 ms apart from 5.0 on: Enter arrives at 5.020.
  EXPECT_NEAR(p.timing.now(), 5.02, 0.002);
}

TEST_F(Keys, TheLineIsEchoedAndARefusedLineAsksAgain) {
  type_text("Roza, K\rAnn\r");
  EXPECT_EQ(p.keyboard.input_text("What is your name"), "Ann");
  EXPECT_EQ(test::row_text(p.screen, 1), "What is your name? Roza, K");
  EXPECT_EQ(test::row_text(p.screen, 2), "Redo from start");
  EXPECT_EQ(test::row_text(p.screen, 3), "What is your name? Ann");
  EXPECT_EQ(p.screen.cursor().row, 4);
  EXPECT_EQ(p.screen.cursor().column, 1);
}

TEST_F(Keys, BackspaceErasesOnTheScreenToo) {
  type_text("Rox\bza\r");
  p.keyboard.input_text("Name");
  EXPECT_EQ(test::row_text(p.screen, 1), "Name? Roza");
}

TEST_F(Keys, BackspaceGoesBackOverTheEndOfARow) {
  // "Name? " and 75 letters: the last one wraps onto row 2.
  type_text(std::string(75, 'a') + "\b\b\r");
  // The prompt takes 6 columns, so 75 letters end at column 81, one past the row. The first
  // backspace clears row 2, the second has to return to column 80 of row 1, and 73 letters are
  // left.
  EXPECT_EQ(p.keyboard.input_text("Name"), std::string(73, 'a'));
  EXPECT_EQ(test::row_text(p.screen, 1), "Name? " + std::string(73, 'a'));
  EXPECT_EQ(test::row_text(p.screen, 2), "");
}

struct FieldCase {
  std::string line;
  std::optional<std::string> field;
};

// An empty field is a valid answer, while nullopt means the line is refused. A quote counts only
// at the start of the field: in ab"c it is an ordinary character. A missing closing quote is
// accepted and the field runs to the end of the line.
TEST(LineField, FieldRules) {
  const FieldCase cases[] = {
      {"", ""},
      {"   ", ""},
      {"abc", "abc"},
      {"  abc  ", "abc"},
      {"a b c", "a b c"},
      {"abc,", std::nullopt},
      {"abc,def", std::nullopt},
      {",", std::nullopt},
      {"\"a,b\"", "a,b"},
      {"\"a,b\"   ", "a,b"},
      {"\"a\",b", std::nullopt},
      {"\"a\"b", std::nullopt},
      {"\"open to the end", "open to the end"},
      {"\"\"", ""},
      {"ab\"c", "ab\"c"},
  };
  for (const FieldCase& c : cases) EXPECT_EQ(line_field(c.line), c.field) << "[" << c.line << "]";
}

}  // namespace
}  // namespace kv
