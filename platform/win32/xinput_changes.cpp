#include "platform/win32/xinput_changes.h"

#include <array>
#include <utility>

namespace kv {

void take_changes(const XInputReading& before, const XInputReading& after, double now,
                  PadKeys& keys, KeyTranslation& out) {
  using R = XInputReading;
  static constexpr std::array<std::pair<std::uint16_t, PadButton>, 12> kButtons = {{
      {R::kUp, PadButton::up},
      {R::kDown, PadButton::down},
      {R::kLeft, PadButton::left},
      {R::kRight, PadButton::right},
      {R::kA, PadButton::a},
      {R::kB, PadButton::b},
      {R::kX, PadButton::x},
      {R::kY, PadButton::y},
      {R::kLeftShoulder, PadButton::left_shoulder},
      {R::kRightShoulder, PadButton::right_shoulder},
      {R::kStart, PadButton::start},
      {R::kBack, PadButton::back},
  }};
  for (const auto& [bit, button] : kButtons) {
    const bool was = (before.buttons & bit) != 0;
    const bool is = (after.buttons & bit) != 0;
    if (was != is) keys.button(button, is, now, out);
  }
  if (after.thumb_lx != before.thumb_lx) keys.stick_x(after.thumb_lx, now, out);
  // The game's up is the stick's lean away from the player: negative for PadKeys.
  if (after.thumb_ly != before.thumb_ly) keys.stick_y(-static_cast<int>(after.thumb_ly), now, out);
}

}  // namespace kv
