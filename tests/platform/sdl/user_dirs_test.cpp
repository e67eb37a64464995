// The pictures folder as xdg-user-dir names it, from the player's user-dirs.dirs: the
// two forms the file may hold, read and never run; the environment and then the home
// folder when it names none.
#include "platform/sdl/user_dirs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/screenshot.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

// HOME, XDG_CONFIG_HOME and XDG_PICTURES_DIR for one test, put back after it.
class PlayerFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("HOME", (temp_.path() / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (temp_.path() / "config").c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
  }
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i])
        setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }
  void listed(const std::string& text) {
    test::put_file(temp_.path() / "config" / "user-dirs.dirs", text);
  }
  std::filesystem::path home() const { return temp_.path() / "home"; }

  static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"};
  test::TempFolder temp_;
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(PlayerFolders, TheListNamesThePicturesFolder) {
  struct Case {
    const char* text;
    std::filesystem::path (*expected)(const std::filesystem::path& home);
  };
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", [](const auto& h) { return h / "Bilder"; }},
      {"# comment\r\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\r\nXDG_PICTURES_DIR=\"$HOME/My Pictures\"\r\n",
       [](const auto& h) { return h / "My Pictures"; }},
      {"XDG_PICTURES_DIR=\"/srv/shots\"\n",
       [](const auto&) { return std::filesystem::path("/srv/shots"); }},
      {"XDG_PICTURES_DIR=\"$HOME/a \\\"b\\\" \\$c\"",
       [](const auto& h) { return h / "a \"b\" $c"; }},
      {"XDG_PICTURES_DIR=\"$HOME/one\"\nXDG_PICTURES_DIR=\"$HOME/two\"\n",
       [](const auto& h) { return h / "two"; }},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", [](const auto& h) { return h; }},
      // Forms the file may not hold are passed over: the home folder then.
      {"XDG_PICTURES_DIR=\"$(rm -rf ~)\"\n", [](const auto& h) { return h; }},
      {"XDG_PICTURES_DIR=$HOME/unquoted\n", [](const auto& h) { return h; }},
      {"XDG_PICTURES_DIR=\"relative/path\"\n", [](const auto& h) { return h; }},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", [](const auto& h) { return h; }},
      {"XDG_PICTURES_DIRS=\"/wrong/name\"\n", [](const auto& h) { return h; }},
  };
  for (const Case& c : cases) {
    listed(c.text);
    EXPECT_EQ(pictures_folder(), c.expected(home())) << c.text;
  }
}

TEST_F(PlayerFolders, WithoutTheListTheEnvironmentAndThenTheHomeFolder) {
  EXPECT_EQ(pictures_folder(), home());
  setenv("XDG_PICTURES_DIR", "/srv/env", 1);
  EXPECT_EQ(pictures_folder(), std::filesystem::path("/srv/env"));
  setenv("XDG_PICTURES_DIR", "relative", 1);
  EXPECT_EQ(pictures_folder(), home());
  setenv("XDG_PICTURES_DIR", "/srv/env", 1);
  listed("XDG_PICTURES_DIR=\"$HOME/listed\"\n");  // the list wins, as it does for xdg-user-dir
  EXPECT_EQ(pictures_folder(), home() / "listed");
}

// The folder's name is the player's file's text: where the screenshot's line tells it,
// whether the picture was written or not, no escape sequence in it reaches the terminal.
TEST_F(PlayerFolders, TheScreenshotsLineGivesTheFolderEscaped) {
  listed("XDG_PICTURES_DIR=\"$HOME/\x1b]0;owned\x07shots\"\n");
  const std::string escaped = "/\\x1B]0;owned\\x07shots/kestravondel-";
  const std::filesystem::path folder = home() / "\x1b]0;owned\x07shots";
  const Screen screen;
  test::put_file(folder, "a file where the folder should be");
  std::string said = write_screenshot(screen);
  EXPECT_EQ(said.find_first_of("\x1b\x07"), std::string::npos) << said;
  EXPECT_NE(said.find("cannot write the screenshot: cannot write "), std::string::npos) << said;
  EXPECT_NE(said.find(escaped), std::string::npos) << said;
  std::filesystem::remove(folder);
  said = write_screenshot(screen);
  EXPECT_EQ(said.find_first_of("\x1b\x07"), std::string::npos) << said;
  EXPECT_NE(said.find("screenshot written to "), std::string::npos) << said;
  EXPECT_NE(said.find(escaped), std::string::npos) << said;
}

}  // namespace
}  // namespace kv
