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

// Keys the tests press.
inline constexpr Key k0{SDL_SCANCODE_0, SDLK_0, '0', '0'};
inline constexpr Key k1{SDL_SCANCODE_1, SDLK_1, '1', '1'};
inline constexpr Key kA{SDL_SCANCODE_A, SDLK_a, 'A', 'a'};
inline constexpr Key kBackspace{SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, vk::back, 0};
inline constexpr Key kEnter{SDL_SCANCODE_RETURN, SDLK_RETURN, vk::enter, 0};
inline constexpr Key kF10{SDL_SCANCODE_F10, SDLK_F10, vk::f1 + 9, 0};
inline constexpr Key kF11{SDL_SCANCODE_F11, SDLK_F11, vk::f1 + 10, 0};
inline constexpr Key kF2{SDL_SCANCODE_F2, SDLK_F2, vk::f1 + 1, 0};
inline constexpr Key kF4{SDL_SCANCODE_F4, SDLK_F4, vk::f1 + 3, 0};
inline constexpr Key kF9{SDL_SCANCODE_F9, SDLK_F9, vk::f1 + 8, 0};
inline constexpr Key kLeft{SDL_SCANCODE_LEFT, SDLK_LEFT, vk::left, 0};
inline constexpr Key kM{SDL_SCANCODE_M, SDLK_m, 'M', 'm'};
inline constexpr Key kQ{SDL_SCANCODE_Q, SDLK_q, 'Q', 'q'};
inline constexpr Key kS{SDL_SCANCODE_S, SDLK_s, 'S', 's'};
inline constexpr Key kSpace{SDL_SCANCODE_SPACE, SDLK_SPACE, vk::space, ' '};
inline constexpr Key kX{SDL_SCANCODE_X, SDLK_x, 'X', 'x'};

enum class Held { nothing, shift, caps_lock, ctrl, alt, alt_shift };

// What the key gives on the Linux window, its press and its text together.
KeyTranslation through_sdl(const Key& key, Held held);
// What the key gives on the Windows window, its press and its characters together.
KeyTranslation through_windows(const Key& key, Held held);

}  // namespace kv
