// A file brought in as one of the game's saves.
#include "core/save_import.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "core/save_record.h"

namespace kv {
namespace {

// Gives a valid record to build on: a default game state with only the name set, passed through
// the same two functions that make the record's text.
std::string a_save() {
  GameState s;
  s.player_name = "Ann";
  return save_record_text(saved_values(s));
}

TEST(SaveImport, TakesTheGamesOwnNamesAndRecords) {
  // 12345678 has exactly the 8 characters allowed before the dot.
  for (const char* name : {"Ann.sav", "12345678.sav", "\xc3\x84rger.sav", "a-b_c!.sav"})
    EXPECT_EQ(imported_save_problem(name, a_save()), "") << name;
}

TEST(SaveImport, RefusesANameTheGameWouldNotGiveASave) {
  const std::string named =
      "A saved game's file is named for the player: up to 8 letters, digits or signs, "
      "then \".sav\".";
  // 123456789 is one character over the limit, and .SAV fails on its capitals alone. The last name
  // is a euro sign, refused although the Ä above is taken.
  for (const char* name :
       {"Ann.SAV", "Ann", ".sav", "123456789.sav", "a b.sav", "../Ann.sav", "dir/Ann.sav",
        "a\\b.sav", "Ann.txt.sav", "\x01.sav", "\xe2\x82\xac.sav"})
    EXPECT_EQ(imported_save_problem(name, a_save()), named) << name;
}

TEST(SaveImport, RefusesABrokenRecordWithTheLoadsOwnWords) {
  EXPECT_EQ(imported_save_problem("Ann.sav", ""), "The saved game is empty.");
  EXPECT_EQ(imported_save_problem("Ann.sav", "1,2,3\r\n"),
            "The saved game holds only 3 of its 19 values.");
  // The doubled record counts as two lines because each one ends with its own line break.
  EXPECT_EQ(imported_save_problem("Ann.sav", a_save() + a_save()),
            "The saved game holds more than one line.");
}

}  // namespace
}  // namespace kv
