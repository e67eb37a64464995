/*
 * Finds what changed between two readings of a controller and reports it to that slot's PadKeys,
 * which makes the keys. Each slot keeps its last reading, even while the game is inactive, so that
 * look() compares against the controller's latest state. Losing activity or a controller lets the
 * held keys go.
 */
#include "platform/win32/xinput_changes.h"

#include <algorithm>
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
    // A button held through both readings is not reported again; keys for holding it come from
    // repeats().
    if (was != is) keys.button(button, is, now, out);
  }
  if (after.thumb_lx != before.thumb_lx) keys.stick_x(after.thumb_lx, now, out);
  // The game's up is the stick's lean away from the player: negative for PadKeys.
  if (after.thumb_ly != before.thumb_ly) keys.stick_y(-static_cast<int>(after.thumb_ly), now, out);
}

void XInputSlots::look(int slot, const std::optional<XInputReading>& reading, double now,
                       KeyTranslation& out) {
  const auto i = static_cast<std::size_t>(slot);
  if (!reading) {
    // No further reading will report the release, so held keys are let go here; a slot that was
    // already empty is left alone.
    if (readings_[i]) keys_[i].let_go();  // pulled out
    readings_[i].reset();
    return;
  }
  // A controller just plugged in has no earlier reading and is compared with a default one.
  if (active_) take_changes(readings_[i].value_or(XInputReading{}), *reading, now, keys_[i], out);
  // Stored while inactive as well: a button pressed in the background and still down on return
  // shows no change, so it gives no press until it is released and pressed again.
  readings_[i] = reading;
}

void XInputSlots::set_active(bool active) {
  // Only the step from active to inactive lets go; repeating the same state does nothing to the
  // keys.
  if (active_ && !active)
    for (PadKeys& k : keys_) k.let_go();
  active_ = active;
}

bool XInputSlots::any() const {
  return std::any_of(readings_.begin(), readings_.end(),
                     [](const auto& r) { return r.has_value(); });
}

std::vector<std::string> XInputSlots::repeats(double now) {
  std::vector<std::string> out;
  for (PadKeys& k : keys_)
    for (std::string& key : k.repeats(now)) out.push_back(std::move(key));
  return out;
}

void XInputSlots::ask(KeyWait wait) {
  for (PadKeys& k : keys_) k.ask(wait);
}

void XInputSlots::follow(const KeyTable* table) {
  for (PadKeys& k : keys_) k.follow(table);
}

void XInputSlots::watch_weapon(const std::function<int()>& digit) {
  for (PadKeys& k : keys_) k.watch_weapon(digit);
}

// One controller must meet the quit condition by itself; buttons held on two are not added
// together.
bool XInputSlots::quit_held(double now) const {
  return std::any_of(keys_.begin(), keys_.end(),
                     [now](const PadKeys& k) { return k.quit_held(now); });
}

}  // namespace kv
