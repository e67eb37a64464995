// The window's settings file: what is written is read back, and a broken file gives
// the defaults with one warning and is left as it was.
#include "platform/window/window_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window/remembered_settings.h"

namespace kv {
namespace {

// The settings a player sets most, the others left at their defaults.
WindowSettings settings_of(bool fullscreen, std::optional<int> scale, int volume,
                           bool muted = false, bool pause_unfocused = true) {
  WindowSettings s;
  s.fullscreen = fullscreen;
  s.scale = scale;
  s.volume = volume;
  s.muted = muted;
  s.pause_unfocused = pause_unfocused;
  return s;
}

// Takes its settings by value, so the caller's own stay unchanged.
WindowSettings with_whole_multiples(WindowSettings s) {
  s.whole_multiples = true;
  return s;
}

// Gives each test a folder of its own under the system's temporary folder, so that tests running
// side by side do not share a settings file.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kv_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same seed and test name give the same folder, so a run cut short before its TearDown may
    // have left files here.
    std::filesystem::remove_all(dir_);
    // Only the path is set: neither the file nor its folder exists until a test makes them.
    file_ = dir_ / "kestravondel" / "settings";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Replaces the whole file, making its folder if needed. Binary mode keeps line ends and odd
  // bytes exactly as the test gives them.
  void put(const std::string& text) {
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::binary) << text;
  }
  // Reads the bytes as they are, so that a test can tell whether the file was touched.
  std::string contents() const {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The file lies two levels below dir_, so removing dir_ clears the file, its folder and whatever
  // was written beside it.
  std::filesystem::path dir_, file_;
};

// A missing file and a broken one both come back as not found, with the defaults; only the empty
// warning tells them apart.
TEST_F(SettingsFile, MissingGivesTheDefaultsWithoutAWarning) {
  const SettingsRead read = read_window_settings(file_);
  EXPECT_FALSE(read.found);
  EXPECT_EQ(read.warning, "");
  EXPECT_EQ(read.settings, WindowSettings{});
}

TEST_F(SettingsFile, WhatIsWrittenIsReadBack) {
  // The cases take in a scale that is not set and both ends of the volume, 0 and 100. Each write
  // after the first goes over an existing file.
  for (const WindowSettings& s :
       {settings_of(true, 3, 40), settings_of(false, {}, 0), settings_of(false, 1, 100),
        settings_of(false, 2, 70, true, false), with_whole_multiples(settings_of(true, {}, 70))}) {
    ASSERT_EQ(write_window_settings(file_, s), std::nullopt);
    const SettingsRead read = read_window_settings(file_);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.warning, "");
    EXPECT_EQ(read.settings, s);
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".new"));
  }
}

TEST_F(SettingsFile, TakesCommentsBlanksAndSpacesAsAPlayerMightWrite) {
  // The carriage return before a line end is not part of the value, and "auto" reads back as no
  // scale at all.
  put("# mine\n\n  volume=7\r\nfullscreen   =   yes\nscale = auto\nmuted = yes\n"
      "pause_unfocused=no\n");
  const SettingsRead read = read_window_settings(file_);
  EXPECT_EQ(read.warning, "");
  EXPECT_EQ(read.settings, (settings_of(true, {}, 7, true, false)));
}

// A key line that cannot be taken is one warning; the rest of the file stands, and the
// line is written back as it was, so nothing the player wrote is lost.
TEST_F(SettingsFile, ABadKeyLineIsOneWarningAndTheRestStand) {
  put("volume = 30\nkey x = space\nkey x = blast\npad x = s\nspeed = 75\n");
  const SettingsRead read = read_window_settings(file_);
  // Refused key lines are reported in a list of their own. This warning is for a file refused as a
  // whole, so it stays empty.
  EXPECT_EQ(read.warning, "");
  EXPECT_EQ(read.settings.volume, 30);
  EXPECT_EQ(read.settings.speed, 75);
  // The flag tells a pad line (true) from a key line (false), so "x" may have a rule for each.
  EXPECT_EQ(read.settings.keys, (std::vector<KeyRule>{{false, "x", "space"}, {true, "x", "s"}}));
  ASSERT_EQ(read.key_warnings.size(), 1u);
  EXPECT_EQ(read.key_warnings[0], "the settings in " + file_.string() +
                                      ", line 3, \"key x = blast\": no key named \"blast\" "
                                      "(the line is left out)");
  WindowSettings changed = read.settings;
  changed.fullscreen = true;
  changed.fewer_flashes = true;
  ASSERT_EQ(write_window_settings(file_, changed), std::nullopt);
  // The rules that were taken are written first and the refused line after them, so it now stands
  // below the pad rule it used to precede.
  EXPECT_NE(contents().find("key x = space\npad x = s\nkey x = blast\n"), std::string::npos)
      << contents();
  EXPECT_EQ(read_window_settings(file_).settings, changed);
}

TEST_F(SettingsFile, ASpeedOutsideFiftyToAHundredIsNoSetting) {
  // Unlike a bad key line, a bad speed is a fault of the whole file and is reported in its one
  // warning.
  put("speed = 40\n");
  EXPECT_NE(read_window_settings(file_).warning, "");
}

TEST(SettingsAndCommandLine, TheCommandLinesKeysGoOverTheRemembered) {
  WindowSettings s;
  s.keys = {{false, "x", "space"}, {false, "a", "left"}};
  CommandLine c;
  c.keys = {{false, "x", "l"}};
  KeyTranslation x;
  x.keys = {"x"};
  KeyTranslation a;
  a.keys = {"a"};
  // Both lists have a rule for "x", and the command line's "l" wins over "space"; "a" has only the
  // remembered rule, which still holds.
  const KeyTable table = run_key_table(s, c.keys);
  EXPECT_EQ(table.apply(x, KeyWait::play).keys, std::vector<std::string>{"l"});
  EXPECT_EQ(table.apply(a, KeyWait::play).keys, std::vector<std::string>{kKeyLeft});
  // The keys of the command line are not merged into the settings, which keep the remembered rules
  // alone.
  EXPECT_EQ(with_command_line(s, c).keys, s.keys);
}

// An editor may start a UTF-8 file with a byte order mark; only there is it no setting.
TEST_F(SettingsFile, AByteOrderMarkAtTheStartIsLeftOut) {
  put("\xef\xbb\xbfvolume = 7\n");
  const SettingsRead read = read_window_settings(file_);
  EXPECT_EQ(read.warning, "");
  EXPECT_EQ(read.settings.volume, 7);
  // On a later line the mark counts as part of the setting's name, which is then unknown.
  put("volume = 7\n\xef\xbb\xbfmuted = yes\n");
  EXPECT_NE(read_window_settings(file_).warning.find("(line 2)"), std::string::npos);
}

TEST_F(SettingsFile, ABrokenFileGivesTheDefaultsAndOneWarningNamingTheLine) {
  struct Case {
    const char* text;
    const char* line;
  };
  // One bad line refuses the whole file: the good "volume = 50" before "loud" is not kept either.
  // Switches take only yes or no, so 1, 0 and "on" are refused.
  for (const Case c :
       {Case{"volume = 50\nloud\n", "line 2"}, Case{"volume = 500\n", "line 1"},
        Case{"scale = 0\n", "line 1"}, Case{"fullscreen = 1\n", "line 1"},
        Case{"muted = on\n", "line 1"}, Case{"scale = 2\npause_unfocused = 0\n", "line 2"},
        Case{"colour = red\n", "line 1"}, Case{"\x89PNG\r\n\x1a\n", "line 1"}}) {
    put(c.text);
    const SettingsRead read = read_window_settings(file_);
    EXPECT_FALSE(read.found) << c.text;
    EXPECT_EQ(read.settings, WindowSettings{}) << c.text;
    EXPECT_NE(read.warning.find(file_.string()), std::string::npos) << read.warning;
    EXPECT_NE(read.warning.find(c.line), std::string::npos) << read.warning;
    EXPECT_EQ(read.warning.find('\n'), std::string::npos) << read.warning;
    // Reading never rewrites the file, so the player can still mend it.
    EXPECT_EQ(contents(), c.text);
  }
}

// A FIFO, a device or a file too long to be settings is refused at once, never waited
// on or read without end, with one warning naming it.
TEST_F(SettingsFile, AFileThatIsNoSettingsFileIsRefusedAtOnceWithOneWarning) {
  struct Case {
    const char* what;
    void (*make)(const std::filesystem::path&);
    const char* says;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       "it is a FIFO, not a regular file"},
      {"a link to /dev/zero",
       [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
       "it is a device, not a regular file"},
      {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
       "it is a folder, not a regular file"},
      {"a long file",
       [](const std::filesystem::path& f) {
         // The file begins with a good setting, so it can be refused only for its length, here
         // stretched to 1 GiB.
         std::ofstream(f) << "volume = 50\n";
         std::filesystem::resize_file(f, 1 << 30);
       },
       "it is larger than 64 KB, the limit for a settings file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing the folder also clears what the case before put at the file's path; for the link,
    // only the link goes, not the device behind it.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(file_.parent_path());
    c.make(file_);
    const SettingsRead read = read_window_settings(file_);
    EXPECT_FALSE(read.found);
    EXPECT_EQ(read.settings, WindowSettings{});
    EXPECT_EQ(read.warning, "cannot read the settings in " + file_.string() + " (" + c.says +
                                "): using the defaults, and this run's settings are not "
                                "remembered");
  }
}

// The new file of a write killed half-way is cleared by the next write; the one of a
// game still writing its settings stays.
TEST_F(SettingsFile, AWriteClearsWhatKilledWritesLeftBehind) {
  // The number in the name is that of the writing process. This one is the largest 32-bit signed
  // integer, which no running process is expected to have; the next is the test's parent, which is
  // running.
  const std::filesystem::path gone = file_.parent_path() / ".settings.tmp2147483647-1";
  const std::filesystem::path running =
      file_.parent_path() / (".settings.tmp" + std::to_string(::getppid()) + "-1");
  put("volume = 50\n");
  std::ofstream(gone) << "fullscreen = y";
  std::ofstream(running) << "fullscreen = yes\nvol";
  ASSERT_EQ(write_window_settings(file_, settings_of(true, 3, 40)), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(gone));
  EXPECT_TRUE(std::filesystem::exists(running));
  // The settings come from the file just written, not from either unfinished one.
  EXPECT_EQ(read_window_settings(file_).settings, (settings_of(true, 3, 40)));
}

TEST_F(SettingsFile, RememberedSettingsAreWrittenOnlyWhenTheyChange) {
  put("garbled\n");
  Warnings warnings;
  RememberedSettings remembered(file_, WindowSettings{}, warnings);
  // The value equals the one it was started with, so nothing is written and the unreadable text
  // stays. The next change differs and replaces the whole file.
  remembered.change(WindowSettings{});
  EXPECT_EQ(contents(), "garbled\n");
  remembered.change(settings_of(true, 2, 60));
  EXPECT_EQ(read_window_settings(file_).settings, (settings_of(true, 2, 60)));
}

// The settings' folder is a file: each change is lost, and the player is told once.
TEST_F(SettingsFile, SettingsThatCannotBeWrittenAreWarnedOfOnce) {
  std::filesystem::create_directories(dir_);
  // With a plain file where the settings' folder should be, the folder cannot be made, whatever
  // rights the test runs with.
  std::ofstream(file_.parent_path(), std::ios::binary) << "a file";
  Warnings warnings;
  std::vector<std::string> shown;
  warnings.show_in([&shown](const std::string& text) { shown.push_back(text); });
  RememberedSettings remembered(file_, WindowSettings{}, warnings);
  remembered.change(settings_of(true, 2, 60));
  // This differs from the change before, so the silence is not merely that of an unchanged
  // setting.
  remembered.change(settings_of(false, 3, 60));
  ASSERT_EQ(shown.size(), 1u);
  // Only the start of the line is compared; the reason after the colon is left open.
  EXPECT_EQ(shown[0].rfind("cannot write the settings to " + file_.string() + ": ", 0), 0u)
      << shown[0];
}

TEST(SettingsAndCommandLine, TheCommandLineWinsWhereItSaysSomething) {
  // The same command line gains one option after another. What it leaves unset comes from the
  // remembered settings: with only the scale given, full screen and the volume of 40 stay.
  CommandLine c;
  c.scale = 1;
  EXPECT_EQ(with_command_line(settings_of(true, 3, 40), c), (settings_of(true, 1, 40)));
  c.fullscreen = false;
  c.volume = 90;
  EXPECT_EQ(with_command_line(settings_of(true, 3, 40), c), (settings_of(false, 1, 90)));
  c.whole_multiples = true;
  EXPECT_EQ(with_command_line(settings_of(true, 3, 40), c),
            with_whole_multiples(settings_of(false, 1, 90)));
  // An option set to false is not the same as one left out: it turns off whole multiples that were
  // remembered as on.
  c.whole_multiples = false;
  EXPECT_EQ(with_command_line(with_whole_multiples(settings_of(true, 3, 40)), c),
            (settings_of(false, 1, 90)));
}

}  // namespace
}  // namespace kv
