#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// XInput's four controllers, each with keys of its own (one's held arrow is not let go
// by another's). They speak only to the active window: while another program's window
// is active their readings are still noted but give nothing, and what they held is let
// go, so that a button pressed meanwhile gives nothing either when the game comes back.
class XInputSlots {
 public:
  static constexpr int kSlots = 4;

  // What slot's controller reads at `now` (nothing: none is plugged in there); what
  // its changes give goes to `out`.
  void look(int slot, const std::optional<XInputReading>& reading, double now, KeyTranslation& out);
  // Whether the game's window is the active one.
  void set_active(bool active);
  bool plugged(int slot) const { return readings_[static_cast<std::size_t>(slot)].has_value(); }
  bool any() const;
  // The repeats of every controller's held buttons due by `now`.
  std::vector<std::string> repeats(double now);
  void ask(KeyWait wait);
  void follow(const KeyTable* table);
  void watch_weapon(const std::function<int()>& digit);
  bool quit_held(double now) const;

 private:
  std::array<std::optional<XInputReading>, kSlots> readings_;
  std::array<PadKeys, kSlots> keys_;
  bool active_ = true;
};

}  // namespace kv
