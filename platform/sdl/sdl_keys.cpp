#include "platform/sdl/sdl_keys.h"

#include "platform/cp437.h"

namespace kv {

namespace {

// The keypad's keys as the cursor keys they are with Num Lock off.
PressedKey keypad_key(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_KP_7:
      return PressedKey::home;
    case SDL_SCANCODE_KP_8:
      return PressedKey::up;
    case SDL_SCANCODE_KP_9:
      return PressedKey::page_up;
    case SDL_SCANCODE_KP_4:
      return PressedKey::left;
    case SDL_SCANCODE_KP_6:
      return PressedKey::right;
    case SDL_SCANCODE_KP_1:
      return PressedKey::end;
    case SDL_SCANCODE_KP_2:
      return PressedKey::down;
    case SDL_SCANCODE_KP_3:
      return PressedKey::page_down;
    case SDL_SCANCODE_KP_0:
      return PressedKey::insert;
    case SDL_SCANCODE_KP_PERIOD:
      return PressedKey::del;
    default:
      return PressedKey::other;
  }
}

PressedKey pressed_key(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return PressedKey::enter;
    case SDL_SCANCODE_BACKSPACE:
      return PressedKey::backspace;
    case SDL_SCANCODE_ESCAPE:
      return PressedKey::escape;
    case SDL_SCANCODE_TAB:
      return PressedKey::tab;
    case SDL_SCANCODE_SPACE:
      return PressedKey::space;
    case SDL_SCANCODE_UP:
      return PressedKey::up;
    case SDL_SCANCODE_DOWN:
      return PressedKey::down;
    case SDL_SCANCODE_LEFT:
      return PressedKey::left;
    case SDL_SCANCODE_RIGHT:
      return PressedKey::right;
    case SDL_SCANCODE_HOME:
      return PressedKey::home;
    case SDL_SCANCODE_END:
      return PressedKey::end;
    case SDL_SCANCODE_PAGEUP:
      return PressedKey::page_up;
    case SDL_SCANCODE_PAGEDOWN:
      return PressedKey::page_down;
    case SDL_SCANCODE_INSERT:
      return PressedKey::insert;
    case SDL_SCANCODE_DELETE:
      return PressedKey::del;
    case SDL_SCANCODE_PAUSE:
      return PressedKey::pause;
    default:
      return code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12 ? PressedKey::function
                                                                 : PressedKey::other;
  }
}

KeyPress press_of(const SDL_KeyboardEvent& event, bool num_lock) {
  const SDL_Keysym& key = event.keysym;
  KeyPress press;
  press.ctrl = (key.mod & KMOD_CTRL) != 0;
  press.alt = (key.mod & KMOD_ALT) != 0;
  press.repeat = event.repeat != 0;
  if (const PressedKey k = keypad_key(key.scancode); k != PressedKey::other) {
    // With Num Lock on the digit or point arrives as text input.
    if (!num_lock) press.key = k;
    return press;
  }
  press.key = pressed_key(key.scancode);
  if (press.key == PressedKey::function) press.number = key.scancode - SDL_SCANCODE_F1 + 1;
  // A digit of the row above the letters, where it is whatever the layout types there.
  if (press.key == PressedKey::other && key.scancode >= SDL_SCANCODE_1 &&
      key.scancode <= SDL_SCANCODE_0) {
    press.key = PressedKey::digit;
    press.number = (key.scancode - SDL_SCANCODE_1 + 1) % 10;
  }
  // A letter as the layout names it.
  if (press.key == PressedKey::other && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    press.key = PressedKey::letter;
    press.number = key.sym - SDLK_a;
  }
  return press;
}

}  // namespace

bool num_lock_shown_by(const SDL_Event& event) {
  SDL_Event next;
  return event.type == SDL_KEYDOWN &&
         SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_TEXTINPUT;
}

// Under X11 a layout's third level (AltGr) comes with Alt alone, not with Ctrl and Alt
// as on Windows: text that is not the pressed key's own character reaches the game
// whatever is held.
KeyTranslation SdlKeys::translate(const SDL_Event& event, bool num_lock) {
  switch (event.type) {
    case SDL_KEYDOWN:
      typed_with_ = event.key.keysym;
      typed_held_ = event.key.repeat != 0;
      return translate_press(press_of(event.key, num_lock));
    case SDL_TEXTINPUT: {
      KeyTranslation out;
      out.repeat = typed_held_;
      const char* text = event.text.text;
      const bool own = text[0] != 0 && text[1] == 0 &&
                       SDL_tolower(static_cast<unsigned char>(text[0])) == typed_with_.sym;
      if (own &&
          !text_reaches_game((typed_with_.mod & KMOD_CTRL) != 0, (typed_with_.mod & KMOD_ALT) != 0))
        return out;
      for (const char c : utf8_to_cp437(text)) out.keys.emplace_back(1, c);
      return out;
    }
    default:
      return {};
  }
}

}  // namespace kv
