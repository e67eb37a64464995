#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kv {

// The window's own keys: they act on the window and never reach the game, so a typed
// name can use every character key. F11 or Alt+Enter switch the full screen, Pause or
// F10 pause, F9 mutes, F12 takes a screenshot.
enum class WindowKey { none, fullscreen, pause, mute, screenshot };

// A window's key by a name the player's key table gives it.
struct NamedWindowKey {
  std::string_view name;
  WindowKey key;
};

// The window's own keys by name, and what each does unless the table moves it.
inline constexpr std::array<NamedWindowKey, 6> kOwnWindowKeys{{
    {"f9", WindowKey::mute},
    {"f10", WindowKey::pause},
    {"f11", WindowKey::fullscreen},
    {"f12", WindowKey::screenshot},
    {"pause", WindowKey::pause},
    {"alt-enter", WindowKey::fullscreen},
}};

// What the window's keys do, by the names a key table gives them as what a key does.
inline constexpr std::array<NamedWindowKey, 4> kWindowKeyNames{{
    {"fullscreen", WindowKey::fullscreen},
    {"pause", WindowKey::pause},
    {"mute", WindowKey::mute},
    {"screenshot", WindowKey::screenshot},
}};

// The key named `name` in `keys`; nothing when it is none of them.
template <std::size_t N>
const NamedWindowKey* named_window_key(const std::array<NamedWindowKey, N>& keys,
                                       std::string_view name) {
  for (const NamedWindowKey& k : keys)
    if (k.name == name) return &k;
  return nullptr;
}

}  // namespace kv
