#pragma once

namespace kv {

// The window's own keys: they act on the window and never reach the game, so a typed
// name can use every character key. F11 or Alt+Enter switch the full screen, Pause or
// F10 pause, F9 mutes, F12 takes a screenshot.
enum class WindowKey { none, fullscreen, pause, mute, screenshot };

}  // namespace kv
