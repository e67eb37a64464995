#include "core/save_game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/headless_run.h"
#include "../support/scenario.h"
#include "../support/screen_reader.h"
#include "core/play_setup.h"
#include "core/save_path.h"
#include "core/settings.h"
#include "core/state_dump.h"
#include "platform/program_end.h"
#include "progression/victory.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The numbers of a saved game's line, in the line's order (the name comes between
// the ninth and the tenth).
struct SavedNumber {
  const char* name;
  float GameState::*field;
};
const SavedNumber kLineNumbers[] = {
    {"enemy_rise", &GameState::enemy_rise},
    {"enemy_speed", &GameState::enemy_speed},
    {"level_hits", &GameState::level_hits},
    {"banked_hits", &GameState::banked_hits},
    {"shots_fired", &GameState::shots_fired},
    {"level", &GameState::level},
    {"levels_in_cycle", &GameState::levels_in_cycle},
    {"bonus_cycle_base", &GameState::bonus_cycle_base},
    {"energy", &GameState::energy},
    {"enemy_shot_x", &GameState::enemy_shot_x},
    {"enemy_shot_y", &GameState::enemy_shot_y},
    {"enemy_shot_active", &GameState::enemy_shot_active},
    {"enemy_fire_timer", &GameState::enemy_fire_timer},
    {"enemy_x", &GameState::enemy_x},
    {"enemy_y", &GameState::enemy_y},
    {"ship_x", &GameState::ship_x},
    {"ship_y", &GameState::ship_y},
    {"enemy_kind", &GameState::enemy_kind},
};
using Numbers = std::array<float, std::size(kLineNumbers)>;

// A good line for a game at level 4 with its name in quotes, and its numbers.
constexpr const char* kGoodLine =
    "1.2,2.5,3,40,50,4,4,0,3,\"Ann Lee\",100,200,1,20,300,150,320,460,1";
constexpr Numbers kGoodNumbers = {1.2f, 2.5f, 3, 40, 50,  4,   4,   0,   3,
                                  100,  200,  1, 20, 300, 150, 320, 460, 1};

// A line's values as they stand between its commas (for lines whose name holds none).
std::vector<std::string> comma_values(const std::string& line) {
  std::vector<std::string> values;
  std::istringstream in(line);
  for (std::string v; std::getline(in, v, ',');) values.push_back(v);
  return values;
}

// The numbers of a saved game's file as its line spells them, read without the
// game's reader; the name, which must be "Ann Lee", left out.
std::vector<std::string> written_numbers(const std::string& record) {
  std::vector<std::string> values = comma_values(record);
  EXPECT_EQ(values.size(), 19u) << record;
  if (values.size() != 19u) return {};
  EXPECT_EQ(values[9], "\"Ann Lee\"");
  values.erase(values.begin() + 9);
  return values;
}

HeadlessOptions saving_to(const fs::path& saves) {
  HeadlessOptions o;
  o.save_dir = saves.string();
  return o;
}

// A game in play on the headless machine whose saves go to a folder of its own.
class PlayingGame {
 public:
  explicit PlayingGame(const fs::path& saves) : sc_(saving_to(saves)) {
    s().laser_state = -1;
    s().energy = 7;
    s().enemy_speed = 0.7f;
    s().heart_sway_step = 1;
    setup_play_screen(sc_.game);
  }

  GameState& s() { return sc_.game.s; }
  Game& game() { return sc_.game; }

  // The player types a line at the prompt and presses Enter.
  void type(std::string_view line) {
    for (const char c : line) sc_.backend.type_at(0, std::string(1, c));
    sc_.backend.type_at(0, "\r");
  }
  void save(std::string_view name) {
    type(name);
    save_game(sc_.game);
  }
  void load(std::string_view name) {
    type(name);
    load_game(sc_.game);
  }

  std::string row(int r) const { return test::row_text(sc_.game.p.screen, r); }
  // The last line printed: where a message about a save or a load stands.
  std::string last_line() const { return row(sc_.game.p.screen.cursor().row - 1); }
  bool screen_shows(std::string_view text) const {
    for (int r = 1; r <= 30; ++r)
      if (row(r).find(text) != std::string::npos) return true;
    return false;
  }

  void set(const Numbers& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) s().*kLineNumbers[i].field = numbers[i];
  }
  Numbers numbers() {
    Numbers out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = s().*kLineNumbers[i].field;
    return out;
  }

  // The state dump without the fields a save or a load may change: the 19 saved
  // values and the path built from the name, and any others named.
  std::string unsaved_state(std::set<std::string> saved = {}) const {
    saved.insert({"player_name", "save_path"});
    for (const SavedNumber& n : kLineNumbers) saved.insert(n.name);
    std::istringstream in(state_json(sc_.game));
    std::string out;
    for (std::string line; std::getline(in, line);) {
      const std::size_t open = line.find('"');
      const std::size_t close = line.find('"', open + 1);
      if (open != std::string::npos && close != std::string::npos &&
          saved.count(line.substr(open + 1, close - open - 1)))
        continue;
      out += line + "\n";
    }
    return out;
  }

 private:
  test::Scenario sc_;
};

class SaveLoad : public ::testing::Test {
 protected:
  fs::path saves() const { return folder_.path() / "saves"; }
  fs::path save_file(std::string_view name) const { return saves() / name; }

  test::TempFolder folder_;
  PlayingGame game_{saves()};
};

TEST_F(SaveLoad, TheSavedGameIsOneLineOfShortNumbersAndTheQuotedName) {
  game_.set({7, 0.7f, 0.705f, 12345678, 0.00000015f, 312.48572f, 0, 1, 7, -1, 123, 0, -1, 390.841f,
             335.9711f, 35, 460, 1});
  game_.save("Ann Lee");
  EXPECT_EQ(test::file_bytes(save_file("AnnLee.sav")),
            "7,.7,.705,1.234568E+07,1.5E-07,312.4857,0,1,7,\"Ann Lee\","
            "-1,123,0,-1,390.841,335.9711,35,460,1\r\n");
}

// The game goes on with the values as the file holds them, on a cleared screen with
// the status line drawn; the prompt is gone.
TEST_F(SaveLoad, ASaveReadsItsValuesBackAtOnce) {
  game_.s().enemy_speed = 0.71234567f;
  game_.s().enemy_x = 390.84123f;
  game_.s().shots_fired = 12;
  game_.s().level_hits = 3;
  game_.save("Ann");
  EXPECT_EQ(game_.s().enemy_speed, 0.7123457f);
  EXPECT_EQ(game_.s().enemy_x, 390.8412f);
  EXPECT_EQ(game_.s().player_name, "Ann");
  EXPECT_EQ(game_.s().save_path, "C:\\Ann.sav");
  EXPECT_EQ(game_.row(1).substr(0, 9), "Energy: 7");
  EXPECT_NE(game_.row(1).find("Hits: 3 / 12"), std::string::npos) << game_.row(1);
  EXPECT_FALSE(game_.screen_shows("What is your name"));
}

TEST_F(SaveLoad, ALoadUnderTheSameNameRestoresTheNumbersAsWrittenAndTheName) {
  game_.set({0.1234567f, 0.71234567f, 7, 1234567, 98765.4321f, 17, 2, 15, 12.5f, 123.456789f,
             400.5f, 1, 37, 390.84123f, 77.777777f, 623.5f, 300, 1});
  game_.save("Ann Lee");
  const Numbers after_save = game_.numbers();

  const std::vector<std::string> values =
      written_numbers(test::file_bytes(save_file("AnnLee.sav")));
  ASSERT_EQ(values.size(), 18u);

  PlayingGame other(saves());
  other.load("Ann Lee");
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(kLineNumbers[i].name);
    EXPECT_EQ(other.s().*kLineNumbers[i].field, std::strtof(values[i].c_str(), nullptr));
    EXPECT_EQ(other.s().*kLineNumbers[i].field, after_save[i]);
  }
  EXPECT_EQ(other.s().player_name, "Ann Lee");
  EXPECT_EQ(other.row(1).substr(0, 10), "Energy: 12");
}

// Everything else carries on through a load: the weapon, the speed, the shots in
// flight, the heart, the boss stage, the cheat switches, the tables.
TEST_F(SaveLoad, ALoadChangesTheSavedValuesAndNothingElse) {
  test::put_file(save_file("Ann.sav"), std::string(kGoodLine) + "\r\n");
  GameState& s = game_.s();
  s.weapon_type = 3;
  s.scroll_speed = -4;
  s.shots_in_flight = 2;
  s.shot_table[1] = {100, 200};
  s.shot_table[2] = {110, 300};
  s.heart_falling = 1;
  s.heart_x = 50;
  s.boss_active = 1;
  s.boss_energy = 6;
  s.cheat_mode = -1;
  s.deathray = -1;
  s.reenergize_roll = 3;
  const std::string before = game_.unsaved_state({"score"});

  game_.load("Ann");
  EXPECT_EQ(game_.numbers(), kGoodNumbers);
  EXPECT_EQ(s.player_name, "Ann Lee");
  EXPECT_EQ(game_.unsaved_state({"score"}), before);
  // The status line is drawn afresh: the loaded energy and shots, still in the boss
  // stage (and in cheat mode, which shows no hits).
  EXPECT_EQ(game_.row(1), "Energy: 3      Hits: 0 / 50       Hit percent: 0%      Boss energy: 6");
}

// "q" at the load prompt leaves everything as it was, the prompt line included, even
// with a game saved under "q".
TEST_F(SaveLoad, TheNameQCancelsALoad) {
  test::put_file(save_file("q.sav"), std::string(kGoodLine) + "\r\n");
  game_.s().save_path = "C:\\Ann.sav";
  const Numbers before = game_.numbers();
  game_.load("q");
  EXPECT_EQ(game_.numbers(), before);
  EXPECT_EQ(game_.s().player_name, "q");
  EXPECT_EQ(game_.s().save_path, "C:\\Ann.sav");
  EXPECT_EQ(game_.last_line(), "What is your name? q");
  EXPECT_EQ(game_.row(1).substr(0, 9), "Energy: 7");
}

// The name saved under is the one the victory's farewell thanks.
TEST_F(SaveLoad, TheVictoryThanksThePlayerByTheNameSavedUnder) {
  game_.save("Ann");
  game_.type("");  // the key that ends the victory
  EXPECT_THROW(victory_sequence(game_.game()), ProgramEnd);
  EXPECT_EQ(game_.row(18), "  Thank you, Ann,");
  EXPECT_EQ(game_.row(19), "for playing Orvel's game.");
}

// Names typed at the save prompt and the file each one gets: all of them land
// directly in the save folder.
TEST_F(SaveLoad, EveryNameLandsInsideTheSaveFolder) {
  struct Case {
    std::string typed;
    std::string file;
  };
  const Case cases[] = {
      {"Ann Lee", "AnnLee.sav"},
      {"Annabelle Lee", "Annabell.sav"},
      {"a\\b:c.d e", "abcde.sav"},
      {"../../etc/passwd", "etcpassw.sav"},
      {"/tmp/x", "tmpx.sav"},
      {"C:\\GAMES\\x", "CGAMESx.sav"},
      {"..x..", "x.sav"},
      {"tab\there", "tabhere.sav"},
      {"\"Lee, Ann\"", "Lee,Ann.sav"},
      {"Zo\x89 K\x94nig",
       "Zo\xc3\xab"
       "K\xc3\xb6nig.sav"},
      {std::string(255, 'x'), "xxxxxxxx.sav"},
      {"q", "q.sav"},
  };
  std::set<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    game_.save(c.typed);
    const std::string quoted = "\"" + game_.s().player_name + "\"";
    EXPECT_NE(test::file_bytes(save_file(c.file)).find(quoted), std::string::npos) << c.file;
    expected.insert("saves/" + c.file);
  }
  expected.insert("saves");
  std::set<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(folder_.path()))
    found.insert(fs::relative(e.path(), folder_.path()).string());
  EXPECT_EQ(found, expected);
}

// The path rule on names no keyboard types: control characters go as well.
TEST(SavePath, ControlCharactersAndSlashesAreDroppedLikeBlanks) {
  struct Case {
    std::string name;
    std::string path;
    std::string file;
  };
  const Case cases[] = {
      {"Ann Lee", "C:\\AnnLee.sav", "AnnLee.sav"},
      {"a\x01"
       "b\x1b"
       "c\x7f"
       "d\n\r",
       "C:\\abcd.sav", "abcd.sav"},
      {"x/y\\z:w.v", "C:\\xyzwv.sav", "xyzwv.sav"},
      {"\xe1\xe2\xe3", "C:\\\xe1\xe2\xe3.sav", "\xc3\x9f\xce\x93\xcf\x80.sav"},
      {" . : \\ / ", "C:\\.sav", ""},
      {"", "C:\\.sav", ""},
  };
  test::Scenario sc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sc.game.s.player_name = c.name;
    build_save_path(sc.game);
    EXPECT_EQ(sc.game.s.save_path, c.path);
    EXPECT_EQ(save_file_name(sc.game.s.save_path), c.file);
  }
}

TEST_F(SaveLoad, ANameThatLeavesNoCharacterSavesNothingAndSaysSo) {
  for (const char* name : {"...", " : \\ ", ""}) {
    SCOPED_TRACE(name);
    game_.s().enemy_speed = 0.71234567f;
    game_.save(name);
    EXPECT_EQ(game_.last_line(),
              "That name leaves no character for a file name: nothing is saved or loaded.");
    EXPECT_EQ(game_.s().enemy_speed, 0.71234567f);
    EXPECT_FALSE(fs::exists(saves()));
  }
}

// A save the system refuses says why, and the game is as it was: nothing read back,
// nothing cleared.
TEST_F(SaveLoad, ASaveTheSystemRefusesSaysSoAndKeepsTheGame) {
  test::put_file(folder_.path() / "blocker", "a file where the folder should be");
  PlayingGame blocked(folder_.path() / "blocker" / "saves");
  blocked.s().enemy_speed = 0.71234567f;
  const std::string before = blocked.unsaved_state();
  blocked.save("Ann");
  EXPECT_EQ(blocked.last_line(),
            "The game could not be saved: C:\\Ann.sav: its folder is no folder.");
  EXPECT_EQ(blocked.s().enemy_speed, 0.71234567f);
  EXPECT_EQ(blocked.unsaved_state(), before);
  EXPECT_EQ(blocked.row(1).substr(0, 9), "Energy: 7");
}

// Where the player's name leads to anything but a regular file, the save writes
// nothing anywhere, says so where the prompt was, and the game goes on as it was: a
// link (another user's, in a folder others can write) never makes the save overwrite
// the file it points at.
TEST_F(SaveLoad, ASaveWhereNoRegularFileStandsWritesNothingAndSaysSo) {
  const fs::path victim = folder_.path() / "victim.txt";
  const std::string good = std::string(kGoodLine) + "\r\n";
  struct Case {
    const char* what;
    std::function<void()> put;
    const char* message;
  };
  const Case cases[] = {
      {"a link to another file", [&] { fs::create_symlink(victim, save_file("Ann.sav")); },
       "The game could not be saved: C:\\Ann.sav is a symbolic link."},
      {"a link to nothing",
       [&] { fs::create_symlink(folder_.path() / "nowhere.txt", save_file("Ann.sav")); },
       "The game could not be saved: C:\\Ann.sav is a symbolic link."},
      {"a link to a real save", [&] { fs::create_symlink("Good.sav", save_file("Ann.sav")); },
       "The game could not be saved: C:\\Ann.sav is a symbolic link."},
      {"a FIFO without a reader",
       [&] { ASSERT_EQ(::mkfifo(save_file("Ann.sav").c_str(), 0600), 0); },
       "The game could not be saved: C:\\Ann.sav is a FIFO."},
      {"a folder", [&] { fs::create_directory(save_file("Ann.sav")); },
       "The game could not be saved: C:\\Ann.sav is a folder."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayingGame game(saves());
    fs::remove_all(saves());
    fs::create_directories(saves());
    fs::remove(victim);
    test::put_file(victim, "the player's own letter\n");
    test::put_file(save_file("Good.sav"), good);
    c.put();
    const fs::file_status before = fs::symlink_status(save_file("Ann.sav"));
    game.s().enemy_speed = 0.71234567f;
    const std::string state = game.unsaved_state();
    game.save("Ann");
    EXPECT_EQ(game.last_line(), c.message);
    EXPECT_EQ(game.s().enemy_speed, 0.71234567f);
    EXPECT_EQ(game.unsaved_state(), state);
    EXPECT_EQ(test::file_bytes(victim), "the player's own letter\n");
    EXPECT_EQ(test::file_bytes(save_file("Good.sav")), good);
    EXPECT_FALSE(fs::exists(folder_.path() / "nowhere.txt"));
    EXPECT_EQ(fs::symlink_status(save_file("Ann.sav")).type(), before.type());
    EXPECT_EQ(std::distance(fs::directory_iterator(saves()), fs::directory_iterator()), 2)
        << "Ann.sav and Good.sav, no temporary file";
    // The game goes on: a save under another name still works.
    game.save("Bo");
    EXPECT_EQ(game.s().enemy_speed, 0.7123457f);
    EXPECT_TRUE(fs::is_regular_file(save_file("Bo.sav")));
  }
}

// A running game holding what no file can give back is not saved, and the old save
// under that name stays.
TEST_F(SaveLoad, AGameThatCouldNotBeLoadedAgainIsNotSaved) {
  struct Case {
    const char* typed;
    float GameState::*field;
    float value;
    const char* message;
  };
  const Case cases[] = {
      {"Ann", &GameState::level_hits, -1,
       "This game cannot be saved: its level hits is out of range."},
      {"Ann", &GameState::enemy_x, NAN, "This game cannot be saved: its enemy x is out of range."},
      {"Ann", &GameState::energy, INFINITY,
       "This game cannot be saved: its energy is out of range."},
      {"Ann \"the Bold\"", &GameState::energy, 7, "A name with a double quote cannot be saved."},
  };
  const std::string old = std::string(kGoodLine) + "\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    PlayingGame game(saves());
    test::put_file(save_file("Ann.sav"), old);
    game.s().*c.field = c.value;
    game.save(c.typed);
    EXPECT_EQ(game.last_line(), c.message);
    EXPECT_EQ(test::file_bytes(save_file("Ann.sav")), old);
    EXPECT_TRUE(game.screen_shows("What is your name"));
  }
}

// Each kind of file that is no saved game gets its own message where the prompt was,
// and the game goes on exactly as it was.
TEST_F(SaveLoad, AFileThatIsNoSavedGameSaysWhyAndChangesNothing) {
  const std::string good = kGoodLine;
  const auto with_value = [&good](int position, const std::string& value) {
    std::vector<std::string> values = comma_values(good);
    values[position - 1] = value;
    std::string line;
    for (const std::string& v : values) line += (line.empty() ? "" : ",") + v;
    return line + "\r\n";
  };
  struct Case {
    // "<none>": no file; "<folder>", "<pipe>", "<link>" (to a good save): that instead
    // of a file
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"<none>", "No game is saved under that name."},
      {"<folder>", "The saved game cannot be read: C:\\Ann.sav is a folder."},
      {"<pipe>", "The saved game cannot be read: C:\\Ann.sav is a FIFO."},
      {"<link>", "The saved game cannot be read: C:\\Ann.sav is a symbolic link."},
      {std::string(5000, '7'), "That file is longer than 4096 bytes: too long to be a saved game."},
      {"", "The saved game is empty."},
      {" \r\n", "The saved game is empty."},
      {good + "\r\n" + good + "\r\n", "The saved game holds more than one line."},
      {"1,2,3\r\n", "The saved game holds only 3 of its 19 values."},
      {good.substr(0, good.rfind(',')) + "\r\n", "The saved game holds only 18 of its 19 values."},
      {good + ",1\r\n", "The saved game holds more than 19 values."},
      {with_value(10, "\"Ann Lee"), "Value 10 of the saved game (name) has no closing quote."},
      {with_value(10, "\"Ann\" Lee"),
       "Value 10 of the saved game (name) goes on after its closing quote."},
      {with_value(6, "four"), "Value 6 of the saved game (level) is not a number."},
      {with_value(6, "\"4\""), "Value 6 of the saved game (level) is not a number."},
      {with_value(6, ""), "Value 6 of the saved game (level) is not a number."},
      {with_value(14, "NaN"), "Value 14 of the saved game (enemy fire timer) is not a number."},
      {with_value(15, "Inf"), "Value 15 of the saved game (enemy x) is not a number."},
      {with_value(15, "1E+39"), "Value 15 of the saved game (enemy x) is out of range."},
      {with_value(15, "-2E+09"), "Value 15 of the saved game (enemy x) is out of range."},
      {with_value(6, "1E+30"), "Value 6 of the saved game (level) is out of range."},
      {with_value(6, "-1"), "Value 6 of the saved game (level) is out of range."},
      {with_value(3, "-1"), "Value 3 of the saved game (level hits) is out of range."},
      {with_value(2, "2E+09"), "Value 2 of the saved game (enemy speed) is out of range."},
      {with_value(19, "2"), "Value 19 of the saved game (enemy look) is not 0 or 1."},
      {with_value(13, ".5"), "Value 13 of the saved game (enemy shot) is not 0 or 1."},
      {with_value(10, "\"A\x01nn\""),
       "The name in the saved game is too long or holds control characters."},
      {with_value(10, std::string(256, 'A')),
       "The name in the saved game is too long or holds control characters."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message + " <- " + c.bytes.substr(0, 60));
    PlayingGame game(saves());
    fs::remove_all(saves());
    fs::create_directories(saves());
    if (c.bytes == "<folder>") {
      fs::create_directories(save_file("Ann.sav"));
    } else if (c.bytes == "<pipe>") {
      ASSERT_EQ(::mkfifo(save_file("Ann.sav").c_str(), 0600), 0);
    } else if (c.bytes == "<link>") {
      test::put_file(save_file("Good.sav"), good + "\r\n");
      fs::create_symlink("Good.sav", save_file("Ann.sav"));
    } else if (c.bytes != "<none>") {
      test::put_file(save_file("Ann.sav"), c.bytes);
    }
    const Numbers numbers = game.numbers();
    const std::string before = game.unsaved_state();
    game.load("Ann");
    EXPECT_EQ(game.last_line(), c.message);
    EXPECT_EQ(game.numbers(), numbers);
    EXPECT_EQ(game.unsaved_state(), before);
    EXPECT_EQ(game.row(1).substr(0, 9), "Energy: 7");
  }
}

// Files written by hand in the same form load as the reading rule takes them.
TEST_F(SaveLoad, HandWrittenFilesLoadInAnyDecimalFormAndLineEnd) {
  struct Case {
    std::string bytes;
    std::string name;
  };
  const Case cases[] = {
      {std::string(kGoodLine) + "\n", "Ann Lee"},
      {std::string(kGoodLine), "Ann Lee"},
      {std::string(kGoodLine) + "\r\n\r\n\n", "Ann Lee"},
      {"1.2,2.5,3,40,50,4,4,0,3,Ann Lee,100,200,1,20,300,150,320,460,1\n", "Ann Lee"},
      {"+1.20, 25E-1 ,3.,4e1,5.0E+01,4,+4,-0,3.000,  Ann Lee  ,1E2,2D2,1,20,300,150,320,460,1\r\n",
       "Ann Lee"},
      {"1.2000000000000000001,2.5,3,40,50,4,4,0,3,\" Ann, Lee "
       "\",100,200,1,20,300,150,320,460,1\r\n",
       " Ann, Lee "},
      {"1.2,2.5,3,40,50,4,4,1E-60,3,\"Ann Lee\",100,200,1,20,300,150,320,460,1\r\n", "Ann Lee"},
      {"\xef\xbb\xbf" + std::string(kGoodLine) + "\r\n", "Ann Lee"},
      {std::string(kGoodLine) + "\r\n\x1a", "Ann Lee"},
      {"\xef\xbb\xbf" + std::string(kGoodLine) + "\x1a", "Ann Lee"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    PlayingGame game(saves());
    test::put_file(save_file("Ann.sav"), c.bytes);
    game.load("Ann");
    EXPECT_EQ(game.numbers(), kGoodNumbers);
    EXPECT_EQ(game.s().player_name, c.name);
    EXPECT_EQ(game.row(1).substr(0, 9), "Energy: 3");
  }
}

// The whole road through kestrav-headless: one run saves with "s" and the name typed,
// a later run loads it with "l". The 18 numbers come back as the file writes them
// (the enemy and its fire countdown have taken the one step of the frame the load
// was made in).
TEST(SaveLoadRun, ASavedGameLoadsIntoALaterRun) {
  test::HeadlessRun r;
  r.write("save.txt",
          "0.1 n\n1.7 right\n1.8 right\n1.9 space\n2.2 s\n2.3 \"Ann Lee\"\n2.4 enter\n3 q\n");
  ASSERT_EQ(r.run({"--keys", "save.txt", "--until", "10", "--save-dir", "saves"}), 0) << r.err();
  const std::vector<std::string> values = written_numbers(r.read("saves/AnnLee.sav"));
  ASSERT_EQ(values.size(), 18u);

  r.write("load.txt", "0.1 n\n1.7 l\n1.8 \"Ann Lee\"\n1.9 enter\n1.9 q\n");
  ASSERT_EQ(r.run({"--keys", "load.txt", "--clock", "08:15:00", "--until", "10", "--save-dir",
                   "saves", "--state", "state.json"}),
            0)
      << r.err();
  const std::string state = r.read("state.json");
  EXPECT_NE(state.find("\"player_name\": \"Ann Lee\""), std::string::npos);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string name = kLineNumbers[i].name;
    SCOPED_TRACE(name);
    const float written = std::strtof(values[i].c_str(), nullptr);
    const auto now = static_cast<float>(test::state_number(state, name).value_or(NAN));
    if (name == "enemy_x" || name == "enemy_y") {
      EXPECT_NEAR(now, written, 1.5);
    } else if (name == "enemy_fire_timer") {
      EXPECT_EQ(now, written + 1);
    } else {
      EXPECT_EQ(now, written);
    }
  }
  EXPECT_EQ(test::state_number(state, "shots_fired"), 1);
  EXPECT_EQ(test::state_number(state, "ship_x"), 35);
}

// However many times the cheat key for a faster enemy is pressed, the game it gives
// can be saved, and a fresh game loads it back to the same enemy speed and rise.
TEST(SaveLoadRun, AGameMadeFasterByTheCheatKeySavesAndLoadsBack) {
  test::HeadlessRun r;
  std::string keys = "0.1 y\n6 " + std::string(kCheatKeyText) + "\n7 space\n";
  for (int press = 1; press <= 1200; ++press) keys += std::to_string(8 + press * 0.02) + " i\n";
  keys += "40 s\n40.5 \"Ann\"\n41 enter\n42 q\n";
  r.write("save.txt", keys);
  ASSERT_EQ(r.run({"--keys", "save.txt", "--until", "60", "--save-dir", "saves", "--state",
                   "saved.json"}),
            0)
      << r.err();
  const std::string saved = r.read("saved.json");
  ASSERT_EQ(test::state_number(saved, "cheat_mode"), -1) << "cheat mode was not reached";
  ASSERT_GT(test::state_number(saved, "enemy_speed").value_or(0), 1200);

  r.write("load.txt", "0.1 n\n1.7 l\n1.8 \"Ann\"\n1.9 enter\n2.5 q\n");
  ASSERT_EQ(r.run({"--keys", "load.txt", "--until", "10", "--save-dir", "saves", "--state",
                   "loaded.json"}),
            0)
      << r.err();
  const std::string loaded = r.read("loaded.json");
  for (const char* name : {"enemy_speed", "enemy_rise"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(test::state_number(loaded, name), test::state_number(saved, name));
  }
}

}  // namespace
}  // namespace kv
