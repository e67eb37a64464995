#include "platform/window/pad_keys.h"

#include <algorithm>

namespace kv {

namespace {

// A held button repeats like a held key: first after this long, then at this rate.
constexpr double kRepeatDelay = 0.4;
constexpr double kRepeatEvery = 0.04;
// How far the stick must lean to count as a direction pressed, and how far back it must
// come to let it go: a stick resting near the first gives no fresh presses.
constexpr int kStickLean = 16000;
constexpr int kStickLetGo = 12000;
constexpr int kLastWeapon = 7;
// The answers of the game's question, on A and B.
constexpr const char* kYes = "y";
constexpr const char* kNo = "n";
// How long Back must be held to quit: longer than a thumb brushing it.
constexpr double kQuitHold = 1.0;

// The key each held kind gives, in the order of PadKeys::Held.
const std::string& held_key(std::size_t kind) {
  static const std::string space = " ";
  static const std::array<const std::string*, 5> keys = {&kKeyUp, &kKeyDown, &kKeyLeft, &kKeyRight,
                                                         &space};
  return *keys[kind];
}

}  // namespace

void PadKeys::set(Held which, bool pad, bool on, double now, KeyTranslation& out) {
  HeldKey& h = held_[which];
  const bool was = h.by_pad || h.by_stick;
  (pad ? h.by_pad : h.by_stick) = on;
  if (!was && on) {
    out.keys.push_back(held_key(which));
    h.next_repeat = now + kRepeatDelay;
  }
}

void PadKeys::stick(Held negative, Held positive, int value, double now, KeyTranslation& out) {
  const auto leans = [&](Held way, int signed_value) {
    return signed_value >= (held_[way].by_stick ? kStickLetGo : kStickLean);
  };
  set(negative, false, leans(negative, -value), now, out);
  set(positive, false, leans(positive, value), now, out);
}

void PadKeys::stick_x(int value, double now, KeyTranslation& out) {
  stick(left, right, value, now, out);
}

void PadKeys::stick_y(int value, double now, KeyTranslation& out) {
  stick(up, Held::down, value, now, out);
}

void PadKeys::button(PadButton which, bool down, double now, KeyTranslation& out) {
  switch (which) {
    case PadButton::up:
      set(up, true, down, now, out);
      break;
    case PadButton::down:
      set(Held::down, true, down, now, out);
      break;
    case PadButton::left:
      set(left, true, down, now, out);
      break;
    case PadButton::right:
      set(right, true, down, now, out);
      break;
    case PadButton::a:
      if (wait_ == KeyWait::answer) {
        if (down) out.keys.emplace_back(kYes);
      } else if (wait_ != KeyWait::line) {
        set(fire, true, down, now, out);
      }
      break;
    case PadButton::b:
      if (down && wait_ == KeyWait::answer) out.keys.emplace_back(kNo);
      [[fallthrough]];
    case PadButton::x:
    case PadButton::y:
      if (down && wait_ == KeyWait::any_key) out.keys.emplace_back(" ");
      break;
    case PadButton::left_shoulder:
    case PadButton::right_shoulder:
      if (!down || !weapon_) break;
      {
        const int step = which == PadButton::right_shoulder ? 1 : -1;
        const int digit = std::clamp(weapon_() + step, 1, kLastWeapon);
        out.keys.emplace_back(1, static_cast<char>('0' + digit));
      }
      break;
    case PadButton::start:
      if (down) out.window_key = WindowKey::pause;
      break;
    case PadButton::back:
      if (down)
        back_since_ = now;
      else
        back_since_.reset();
      break;
  }
}

void PadKeys::let_go() {
  held_ = {};
  back_since_.reset();
}

std::vector<std::string> PadKeys::repeats(double now) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < held_.size(); ++i) {
    HeldKey& h = held_[i];
    if (!(h.by_pad || h.by_stick) || now < h.next_repeat) continue;
    out.push_back(held_key(i));
    h.next_repeat = std::max(h.next_repeat + kRepeatEvery, now);
  }
  return out;
}

void PadKeys::ask(KeyWait wait) {
  if (wait != KeyWait::play) held_[fire] = {};  // A answers or goes on, and fires no more
  wait_ = wait;
}

bool PadKeys::quit_held(double now) const {
  return back_since_ && now - *back_since_ >= kQuitHold;
}

}  // namespace kv
