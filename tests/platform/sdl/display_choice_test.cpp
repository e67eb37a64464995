// Which displays the game tries, and what it says when none can be opened.
#include "platform/sdl/display_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_names.h"

namespace kv {
namespace {

// A table drives one parameterised test. Each row holds the values of DISPLAY, WAYLAND_DISPLAY and
// XDG_RUNTIME_DIR, the comma-separated drivers that choose_display should pick from them, and the
// exact message that no_display_message should make of that same choice. The values are passed as
// arguments, so the test changes no environment variable. A null pointer stands for a variable
// that is not set.
struct Case {
  const char* what;
  const char *x11, *wayland, *runtime_dir;
  std::string drivers, message;
};

// Drivers and message are checked separately because they may name different displays: with
// \":0\", \"wayland-0\" and no runtime folder only x11 is to be tried, yet the message still names
// \"wayland-0\" and gives the reason it was left out.
const Case kCases[] = {
    {"nothing set", nullptr, nullptr, nullptr, "",
     "no display to open the game's window on: neither DISPLAY nor WAYLAND_DISPLAY is set"},
    {"empty values", "", "", "/run/user/1000", "",
     "no display to open the game's window on: neither DISPLAY nor WAYLAND_DISPLAY is set"},
    {"an X display", ":97", nullptr, nullptr, "x11",
     "cannot open the game's window: the display \":97\" (DISPLAY) cannot be reached"},
    {"a remote X display", "10.0.0.2:0", nullptr, "/run/user/1000", "x11",
     "cannot open the game's window: the display \"10.0.0.2:0\" (DISPLAY) cannot be reached"},
    {"X first, then Wayland", ":0", "wayland-0", "/run/user/1000", "x11,wayland",
     "cannot open the game's window: the display \":0\" (DISPLAY) nor \"wayland-0\" "
     "(WAYLAND_DISPLAY) cannot be reached"},
    {"a Wayland socket by its path needs no runtime folder", nullptr, "/tmp/w", nullptr, "wayland",
     "cannot open the game's window: the display \"/tmp/w\" (WAYLAND_DISPLAY) cannot be "
     "reached"},
    {"Wayland without its runtime folder is not tried", ":0", "wayland-0", nullptr, "x11",
     "cannot open the game's window: the display \":0\" (DISPLAY) nor \"wayland-0\" "
     "(WAYLAND_DISPLAY, without XDG_RUNTIME_DIR) cannot be reached"},
    {"someone's text in DISPLAY is shown escaped", "\x1b[2J", nullptr, nullptr, "x11",
     "cannot open the game's window: the display \"\\x1B[2J\" (DISPLAY) cannot be reached"},
};

class DisplayChoices : public ::testing::TestWithParam<Case> {};

TEST_P(DisplayChoices, TryOnlyTheNamedDisplaysAndSayWhich) {
  const Case& c = GetParam();
  const DisplayChoice choice = choose_display(c.x11, c.wayland, c.runtime_dir);
  EXPECT_EQ(choice.drivers, c.drivers);
  EXPECT_EQ(no_display_message(choice), c.message);
}

INSTANTIATE_TEST_SUITE_P(Table, DisplayChoices, ::testing::ValuesIn(kCases), test::NamedByWhat{});

}  // namespace
}  // namespace kv
