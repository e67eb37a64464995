#pragma once

#include <cstdint>

#include "platform/window/key_press.h"
#include "platform/window/pad_keys.h"

namespace kv {

// One controller as XInput reads it: its buttons (the bits of xinput.h's
// XINPUT_GAMEPAD_ names, which the Windows build checks them against) and its left
// stick (y positive up). Plain C++, so that it is tested on every system.
struct XInputReading {
  std::uint16_t buttons = 0;
  std::int16_t thumb_lx = 0;
  std::int16_t thumb_ly = 0;

  static constexpr std::uint16_t kUp = 0x0001, kDown = 0x0002, kLeft = 0x0004, kRight = 0x0008,
                                 kStart = 0x0010, kBack = 0x0020, kLeftShoulder = 0x0100,
                                 kRightShoulder = 0x0200, kA = 0x1000, kB = 0x2000, kX = 0x4000,
                                 kY = 0x8000;
};

// What changed between two readings of one controller, at `now`: the buttons that went
// down or up and the stick's lean, given to `keys`; what they give goes to `out`.
void take_changes(const XInputReading& before, const XInputReading& after, double now,
                  PadKeys& keys, KeyTranslation& out);

}  // namespace kv
