// What the player's keys put into the type-ahead buffer, from SDL's events.
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/test_names.h"

namespace kv {
namespace {

// Hand-made SDL events go into SdlKeys::translate, and the key values and window key that come out
// are compared. In the table each row states Num Lock itself. The queue tests push a series of
// events through SDL's real queue instead and let num_lock_shown_by settle Num Lock for each event
// while the later ones still wait. In both, a typed character is expected from its text event, and
// a cursor or control key from its key press.
SDL_Event key_down(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE,
                   Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

// SDL tells a release both in the type and in the state, so both are changed from what key_down
// set.
SDL_Event key_up(SDL_Scancode scancode, SDL_Keycode sym) {
  SDL_Event e = key_down(scancode, sym);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  return e;
}

SDL_Event text_input(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // strncpy fills the space left over with zeros, so these short texts are terminated. A text
  // longer than the field would be cut, possibly inside a UTF-8 character.
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}

// The zero is given by count because a string made from a C literal would end at it. ext('H') has
// two characters, 0 and 'H'.
std::string ext(char scan) {
  return std::string(1, '\0') + scan;
}

struct Case {
  const char* what;
  SDL_Event event;
  // Given to translate as an argument of its own, apart from the modifier bits inside the event.
  bool num_lock;
  std::vector<std::string> keys;
  // The default lets rows that expect no window key leave this out.
  WindowKey window_key = WindowKey::none;
};

class SdlKeyTable : public ::testing::TestWithParam<Case> {};

TEST_P(SdlKeyTable, GiveTheKeyValuesThePcGave) {
  const Case& c = GetParam();
  // A new SdlKeys for each row keeps one row's event from affecting the next.
  const KeyTranslation t = SdlKeys().translate(c.event, c.num_lock);
  EXPECT_EQ(t.keys, c.keys) << c.what;
  EXPECT_EQ(t.window_key, c.window_key) << c.what;
}

// The events are built before main runs, which works because the helpers only fill a struct and
// need no SDL subsystem. Some values can be worked out: Ctrl+C is 3 because C is the third letter,
// and F8 is 'B' (66), seven after F1's ';' (59). Rows with a repeat of 1 go two ways: held cursor
// keys give their value again, while F11 and Pause give nothing, since a held key would otherwise
// switch back and forth.
const Case kCases[] = {
    // Typed characters come from text input, as the layout and Shift made them.
    {"lower-case letter", text_input("q"), false, {"q"}},
    {"upper-case letter", text_input("Q"), false, {"Q"}},
    {"shifted symbol", text_input("!"), true, {"!"}},
    {"space", text_input(" "), false, {" "}},
    {"layout's accented letter in code page 437", text_input("\xC3\xA9"), false, {"\x82"}},
    {"German sharp s", text_input("\xC3\x9F"), false, {"\xE1"}},
    {"character the PC had not", text_input("\xE2\x82\xAC"), false, {}},
    {"several characters at once", text_input("ab"), false, {"a", "b"}},
    // The key press of a typed character adds nothing: its text does.
    {"letter key press", key_down(SDL_SCANCODE_Q, SDLK_q), false, {}},
    {"space key press", key_down(SDL_SCANCODE_SPACE, SDLK_SPACE), false, {}},
    // Arrows and the other cursor keys: the character 0 and the scan code.
    {"up arrow", key_down(SDL_SCANCODE_UP, SDLK_UP), false, {ext('H')}},
    {"down arrow", key_down(SDL_SCANCODE_DOWN, SDLK_DOWN), true, {ext('P')}},
    {"left arrow", key_down(SDL_SCANCODE_LEFT, SDLK_LEFT), false, {ext('K')}},
    {"right arrow", key_down(SDL_SCANCODE_RIGHT, SDLK_RIGHT), true, {ext('M')}},
    {"held arrow repeats", key_down(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, 1), false, {ext('K')}},
    {"Home", key_down(SDL_SCANCODE_HOME, SDLK_HOME), false, {ext('G')}},
    {"End", key_down(SDL_SCANCODE_END, SDLK_END), false, {ext('O')}},
    {"Page Up", key_down(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP), false, {ext('I')}},
    {"Page Down", key_down(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN), false, {ext('Q')}},
    {"Insert", key_down(SDL_SCANCODE_INSERT, SDLK_INSERT), false, {ext('R')}},
    {"Delete", key_down(SDL_SCANCODE_DELETE, SDLK_DELETE), false, {ext('S')}},
    {"F1", key_down(SDL_SCANCODE_F1, SDLK_F1), false, {ext(';')}},
    {"F8", key_down(SDL_SCANCODE_F8, SDLK_F8), false, {ext('B')}},
    // Control characters.
    {"Enter", key_down(SDL_SCANCODE_RETURN, SDLK_RETURN), false, {"\r"}},
    {"keypad Enter", key_down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), true, {"\r"}},
    {"Backspace", key_down(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), false, {"\b"}},
    {"Escape", key_down(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), false, {"\x1b"}},
    {"Tab", key_down(SDL_SCANCODE_TAB, SDLK_TAB), false, {"\t"}},
    {"Ctrl+C", key_down(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), false, {"\x03"}},
    {"Ctrl+Alt+Q is a layout's third level, not Ctrl+Q",
     key_down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT),
     false,
     {}},
    // The keypad: digits through text input with Num Lock on, cursor keys with it off.
    {"keypad 8, Num Lock on", key_down(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), true, {}},
    {"keypad 8's text, Num Lock on", text_input("8"), true, {"8"}},
    {"keypad 2's text, Num Lock on", text_input("2"), true, {"2"}},
    {"keypad 8, Num Lock off", key_down(SDL_SCANCODE_KP_8, SDLK_KP_8), false, {ext('H')}},
    {"keypad 2, Num Lock off", key_down(SDL_SCANCODE_KP_2, SDLK_KP_2), false, {ext('P')}},
    {"keypad 4, Num Lock off", key_down(SDL_SCANCODE_KP_4, SDLK_KP_4), false, {ext('K')}},
    {"keypad 6, Num Lock off", key_down(SDL_SCANCODE_KP_6, SDLK_KP_6), false, {ext('M')}},
    {"keypad 7 is Home, Num Lock off", key_down(SDL_SCANCODE_KP_7, SDLK_KP_7), false, {ext('G')}},
    {"keypad 9 is PgUp, Num Lock off", key_down(SDL_SCANCODE_KP_9, SDLK_KP_9), false, {ext('I')}},
    {"keypad 1 is End, Num Lock off", key_down(SDL_SCANCODE_KP_1, SDLK_KP_1), false, {ext('O')}},
    {"keypad 3 is PgDn, Num Lock off", key_down(SDL_SCANCODE_KP_3, SDLK_KP_3), false, {ext('Q')}},
    {"keypad 0 is Ins, Num Lock off", key_down(SDL_SCANCODE_KP_0, SDLK_KP_0), false, {ext('R')}},
    {"keypad point is Del, Num Lock off",
     key_down(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD),
     false,
     {ext('S')}},
    {"keypad 6, Num Lock on", key_down(SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NUM), true, {}},
    {"held keypad 8 repeats, Num Lock off",
     key_down(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, 1),
     false,
     {ext('H')}},
    // The window's keys and everything else never reach the buffer.
    {"F11", key_down(SDL_SCANCODE_F11, SDLK_F11), false, {}, WindowKey::fullscreen},
    {"held F11 toggles once", key_down(SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, 1), false, {}},
    {"Alt+Enter",
     key_down(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT),
     false,
     {},
     WindowKey::fullscreen},
    {"Alt+keypad Enter",
     key_down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT),
     true,
     {},
     WindowKey::fullscreen},
    {"Pause", key_down(SDL_SCANCODE_PAUSE, SDLK_PAUSE), false, {}, WindowKey::pause},
    {"F10 pauses too", key_down(SDL_SCANCODE_F10, SDLK_F10), true, {}, WindowKey::pause},
    {"held Pause pauses once", key_down(SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_NONE, 1), false, {}},
    {"F9", key_down(SDL_SCANCODE_F9, SDLK_F9), false, {}, WindowKey::mute},
    {"F12", key_down(SDL_SCANCODE_F12, SDLK_F12), false, {}, WindowKey::screenshot},
    {"key release", key_up(SDL_SCANCODE_UP, SDLK_UP), false, {}},
    {"Shift alone", key_down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), false, {}},
    {"Num Lock itself", key_down(SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR), false, {}},
};

INSTANTIATE_TEST_SUITE_P(Table, SdlKeyTable, ::testing::ValuesIn(kCases), test::NamedByWhat{});

// Num Lock is read from the keys themselves, from the first key on: the events go
// through SDL's real queue as the window's keyboard puts them there.
class NumLockFromTheQueue : public ::testing::Test {
 protected:
  // The queue needs only the event subsystem, so no window is opened.
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // Queues the events, then takes them as the game does: each with the Num Lock its
  // press shows, its key values in order.
  static std::vector<std::string> keys_of(std::vector<SDL_Event> events) {
    // Events left from starting SDL or from an earlier call would otherwise be translated along
    // with these.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // SDL copies each event into its queue, so the vector is not needed after this loop.
    for (SDL_Event& e : events) SDL_PushEvent(&e);
    std::vector<std::string> keys;
    // One SdlKeys serves the whole series, as events that follow each other may belong together.
    SdlKeys translation;
    SDL_Event e;
    // Taking events one at a time, without pumping for new ones, leaves the rest in the queue,
    // where the text that follows a key press can still be found. An empty queue gives 0 and ends
    // the loop.
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
      for (const std::string& k : translation.translate(e, num_lock_shown_by(e)).keys)
        keys.push_back(k);
    return keys;
  }
};

// Four events give two keys: each press adds nothing and its text brings the digit. Were Num Lock
// judged off, ext('H') and ext('P') would appear as well.
TEST_F(NumLockFromTheQueue, KeypadDigitsWithItsTextAreDigits) {
  EXPECT_EQ(keys_of({key_down(SDL_SCANCODE_KP_8, SDLK_KP_8), text_input("8"),
                     key_down(SDL_SCANCODE_KP_2, SDLK_KP_2), text_input("2")}),
            (std::vector<std::string>{"8", "2"}));
}

// The \"a\" comes two events after the keypad 4, behind the press of A, so it must not be taken
// for the 4's own text. If it were, the 4 would count as a digit key and ext('K') would be lost.
// The 8 carries KMOD_NUM and must still give the arrow, because no text follows it.
TEST_F(NumLockFromTheQueue, KeypadKeysWithoutTextAreTheArrows) {
  // The very first key, whatever SDL's modifier state says, and one followed by another
  // key's press and text.
  EXPECT_EQ(keys_of({key_down(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM),
                     key_down(SDL_SCANCODE_KP_4, SDLK_KP_4), key_down(SDL_SCANCODE_A, SDLK_a),
                     text_input("a")}),
            (std::vector<std::string>{ext('H'), ext('K'), "a"}));
}

}  // namespace
}  // namespace kv
