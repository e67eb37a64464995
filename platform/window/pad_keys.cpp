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
// The letters a name is typed with, in the order up goes through them.
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -";
constexpr const char* kErase = "\b";
constexpr const char* kEnd = "\r";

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
    held_keys(which, out.keys);
    h.next_repeat = now + kRepeatDelay;
  }
}

// While a name is typed, up and down type the next or the last letter in place of the
// one chosen, right takes it, and left erases.
void PadKeys::held_keys(Held which, std::vector<std::string>& out) {
  if (wait_ != KeyWait::line) {
    out.push_back(held_key(which));
    return;
  }
  const int count = static_cast<int>(kLetters.size());
  switch (which) {
    case up:
    case Held::down:
      if (choosing_) {
        letter_ = (letter_ + (which == up ? 1 : count - 1)) % count;
        out.emplace_back(kErase);
      }
      choosing_ = true;
      out.emplace_back(1, kLetters[static_cast<std::size_t>(letter_)]);
      break;
    case left:
      typed(out, kErase);
      break;
    case right:
      choosing_ = false;
      break;
    default:
      break;
  }
}

// A key that ends the letter being chosen (taken as it stands).
void PadKeys::typed(std::vector<std::string>& out, const std::string& key) {
  choosing_ = false;
  out.push_back(key);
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

// A moved button: the key it gives is held as the arrows and space are.
void PadKeys::give(const KeyTable::Gift& gift, bool down, double now, KeyTranslation& out) {
  for (std::size_t kind = 0; kind < kHeldKinds; ++kind)
    if (!gift.key.empty() && gift.key == held_key(kind)) {
      set(static_cast<Held>(kind), true, down, now, out);
      return;
    }
  if (!down) return;
  if (gift.window_key != WindowKey::none)
    out.window_key = gift.window_key;
  else if (!gift.key.empty())
    out.keys.push_back(gift.key);
}

void PadKeys::button(PadButton which, bool down, double now, KeyTranslation& out) {
  // A button pressed as moved is let go as moved, whatever the game waits for by then.
  const auto index = static_cast<std::size_t>(which);
  const bool moving = down ? wait_ == KeyWait::play || wait_ == KeyWait::any_key : moved_[index];
  if (const KeyTable::Gift* gift = table_ ? table_->button(which) : nullptr; gift && moving) {
    moved_[index] = down;
    give(*gift, down, now, out);
    return;
  }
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
      } else if (wait_ == KeyWait::line) {
        if (down) choosing_ = false;
      } else {
        set(fire, true, down, now, out);
      }
      break;
    case PadButton::b:
    case PadButton::x:
    case PadButton::y:
      if (!down) break;
      if (wait_ == KeyWait::any_key)
        out.keys.emplace_back(" ");
      else if (wait_ == KeyWait::answer && which == PadButton::b)
        out.keys.emplace_back(kNo);
      else if (wait_ == KeyWait::line && which != PadButton::y)
        typed(out.keys, which == PadButton::b ? kErase : kEnd);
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
  moved_ = {};
  back_since_.reset();
}

std::vector<std::string> PadKeys::repeats(double now) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < held_.size(); ++i) {
    HeldKey& h = held_[i];
    if (!(h.by_pad || h.by_stick) || now < h.next_repeat) continue;
    held_keys(static_cast<Held>(i), out);
    h.next_repeat = std::max(h.next_repeat + kRepeatEvery, now);
  }
  return out;
}

void PadKeys::ask(KeyWait wait) {
  if (wait != KeyWait::play) held_[fire] = {};  // A answers or goes on, and fires no more
  if (wait != wait_) choosing_ = false;         // a new line starts with no letter chosen
  wait_ = wait;
}

bool PadKeys::quit_held(double now) const {
  return back_since_ && now - *back_since_ >= kQuitHold;
}

}  // namespace kv
