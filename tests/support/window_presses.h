#pragma once

// One key press as each window's system delivers it (SDL's key press and text input
// under X11; Windows' WM_KEYDOWN or WM_SYSKEYDOWN and WM_CHAR), through each window's
// translation.
#include <SDL.h>

#include "platform/win32/win32_keys.h"
#include "platform/window/key_press.h"

namespace kv {

struct Key {
  SDL_Scancode scancode;
  SDL_Keycode sym;
  unsigned vk;
  char plain;  // what the key types alone (0: nothing)
};

enum class Held { nothing, ctrl, alt };

// What the key gives on the Linux window, its press and its text together.
KeyTranslation through_sdl(const Key& key, Held held);
// What the key gives on the Windows window, its press and its characters together.
KeyTranslation through_windows(const Key& key, Held held);

}  // namespace kv
