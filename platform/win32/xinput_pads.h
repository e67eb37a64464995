#pragma once

#include <windows.h>
// (windows.h first: the others build on it)
#include <xinput.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/win32/xinput_changes.h"
#include "platform/window/pad_keys.h"

namespace kv {

// XInput's controllers (up to four), giving the game's keys as every window's
// controller does (PadKeys). XInput is loaded when the program starts (xinput1_4.dll,
// or xinput9_1_0.dll on older systems): without it the game plays on without
// controllers. XInput has no events: the controllers are read at each look for the
// window's messages, and the empty slots now and then, so one plugged in while playing
// is taken (and one pulled out let go).
class XInputPads {
 public:
  XInputPads();
  ~XInputPads();
  XInputPads(const XInputPads&) = delete;
  XInputPads& operator=(const XInputPads&) = delete;

  // What the controllers did since the last look, at `now` seconds, with the repeats;
  // nothing while the game's window is not the `active` one.
  KeyTranslation take(double now, bool active);
  // Some controller is plugged in.
  bool any() const { return slots_.any(); }
  void ask(KeyWait wait) { slots_.ask(wait); }
  void follow(const KeyTable* table) { slots_.follow(table); }
  void watch_weapon(std::function<int()> digit) { slots_.watch_weapon(digit); }
  bool quit_held(double now) const { return slots_.quit_held(now); }

 private:
  using GetState = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);

  HMODULE library_ = nullptr;
  GetState get_state_ = nullptr;
  double next_search_ = 0.0;  // when the empty slots are read again
  XInputSlots slots_;
};

}  // namespace kv
