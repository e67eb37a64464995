#include "platform/sdl/sdl_keys.h"

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace kv {

namespace {

// The keypad keys that move the cursor when Num Lock is off.
char keypad_scan(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_KP_7:
      return 'G';  // Home
    case SDL_SCANCODE_KP_8:
      return 'H';  // up
    case SDL_SCANCODE_KP_9:
      return 'I';  // PgUp
    case SDL_SCANCODE_KP_4:
      return 'K';  // left
    case SDL_SCANCODE_KP_6:
      return 'M';  // right
    case SDL_SCANCODE_KP_1:
      return 'O';  // End
    case SDL_SCANCODE_KP_2:
      return 'P';  // down
    case SDL_SCANCODE_KP_3:
      return 'Q';  // PgDn
    case SDL_SCANCODE_KP_0:
      return 'R';  // Ins
    case SDL_SCANCODE_KP_PERIOD:
      return 'S';  // Del
    default:
      return 0;
  }
}

// Keys that give the character 0 followed by their scan code.
char extended_scan(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_UP:
      return 'H';
    case SDL_SCANCODE_DOWN:
      return 'P';
    case SDL_SCANCODE_LEFT:
      return 'K';
    case SDL_SCANCODE_RIGHT:
      return 'M';
    case SDL_SCANCODE_HOME:
      return 'G';
    case SDL_SCANCODE_END:
      return 'O';
    case SDL_SCANCODE_PAGEUP:
      return 'I';
    case SDL_SCANCODE_PAGEDOWN:
      return 'Q';
    case SDL_SCANCODE_INSERT:
      return 'R';
    case SDL_SCANCODE_DELETE:
      return 'S';
    default:
      if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F8)
        return static_cast<char>(';' + (code - SDL_SCANCODE_F1));
      return 0;
  }
}

// Keys that give one control character.
char control_character(const SDL_Keysym& key) {
  switch (key.scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return '\r';
    case SDL_SCANCODE_BACKSPACE:
      return '\b';
    case SDL_SCANCODE_ESCAPE:
      return '\x1b';
    case SDL_SCANCODE_TAB:
      return '\t';
    default:
      break;
  }
  // Ctrl with a letter gives its control code, as on the PC (text input has none).
  const bool ctrl_only = (key.mod & KMOD_CTRL) && !(key.mod & (KMOD_ALT | KMOD_GUI));
  if (ctrl_only && key.sym >= SDLK_a && key.sym <= SDLK_z)
    return static_cast<char>(key.sym - SDLK_a + 1);
  return 0;
}

WindowKey window_key(const SDL_Keysym& key) {
  const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  if (key.scancode == SDL_SCANCODE_F11 || (enter && (key.mod & KMOD_ALT)))
    return WindowKey::fullscreen;
  switch (key.scancode) {
    case SDL_SCANCODE_PAUSE:
    case SDL_SCANCODE_F10:
      return WindowKey::pause;
    case SDL_SCANCODE_F9:
      return WindowKey::mute;
    case SDL_SCANCODE_F12:
      return WindowKey::screenshot;
    default:
      return WindowKey::none;
  }
}

KeyTranslation from_key_down(const SDL_KeyboardEvent& press, bool num_lock) {
  const SDL_Keysym& key = press.keysym;
  KeyTranslation out;
  if (const WindowKey w = window_key(key); w != WindowKey::none) {
    if (press.repeat == 0) out.window_key = w;  // a held key acts once
    return out;
  }
  if (const char scan = keypad_scan(key.scancode)) {
    // With Num Lock on the digit or point arrives as text input.
    if (!num_lock) out.keys.push_back(extended_key(scan));
    return out;
  }
  if (const char scan = extended_scan(key.scancode)) {
    out.keys.push_back(extended_key(scan));
    return out;
  }
  if (const char c = control_character(key)) out.keys.emplace_back(1, c);
  return out;
}

}  // namespace

bool num_lock_shown_by(const SDL_Event& event) {
  SDL_Event next;
  return event.type == SDL_KEYDOWN &&
         SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_TEXTINPUT;
}

KeyTranslation translate_key_event(const SDL_Event& event, bool num_lock) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return from_key_down(event.key, num_lock);
    case SDL_TEXTINPUT: {
      KeyTranslation out;
      for (const char c : utf8_to_cp437(event.text.text)) out.keys.emplace_back(1, c);
      return out;
    }
    default:
      return {};
  }
}

}  // namespace kv
