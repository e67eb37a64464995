#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/win32_keys.h"
#include "platform/window/window_settings.h"

namespace kv {

// The game's window on the Win32 API: a resizable window of a whole multiple of
// 640x480 (the settings' scale lowered to the largest that fits the desktop, without
// one the largest that fits), centred on the monitor, or the whole monitor with no
// cursor over it. The display stays awake while the game plays in it. Its messages come out of
// take_messages() as keys, and as the news that it was closed or needs its picture
// again. Throws WindowStartFailure when it cannot be made.
class Win32Window {
 public:
  explicit Win32Window(const WindowSettings& settings);
  ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  HWND handle() const { return window_; }
  // Runs the messages waiting (none waiting: waits at most `wait_ms` for one) and
  // gives the keys they carried.
  std::vector<KeyTranslation> take_messages(DWORD wait_ms = 0);
  bool closed() const { return closed_; }
  // The window was exposed or resized since the last call.
  bool take_needs_picture();
  // Whether the game's window lost or gained the focus (another program's window came
  // in front, or went) since the last call: -1 lost, 1 gained, 0 neither.
  int take_focus_change();
  // The game's window is the one the keyboard and the controllers speak to.
  bool active() const { return active_; }
  bool minimised() const;
  // Keeps the display and the machine awake, or lets them sleep again.
  void keep_awake(bool on);
  // Switches between the window and the full screen; true when now on the full screen.
  bool toggle_fullscreen();
  int refresh_rate() const;
  // Why the settings' scale was lowered to fit the desktop, in one line; empty when
  // it was not.
  const std::string& lowered() const { return lowered_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);
  void go_fullscreen();

  HWND window_ = nullptr;
  Win32Keys keys_;
  std::vector<KeyTranslation> taken_;
  bool closed_ = false;
  bool needs_picture_ = true;
  int focus_change_ = 0;
  bool active_ = true;  // until Windows says otherwise
  bool awake_ = false;  // kept awake
  bool fullscreen_ = false;
  WINDOWPLACEMENT windowed_{};
  std::string lowered_;
};

}  // namespace kv
