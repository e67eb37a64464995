#include "platform/sdl/display_choice.h"

#include "platform/replay/quoted_text.h"

namespace kv {

namespace {
bool named(const char* value) {
  return value != nullptr && *value != '\0';
}

// The display named by `variable`, tried through `driver` ("" when it cannot be).
void add(DisplayChoice& c, const char* driver, const char* display, const std::string& variable) {
  if (*driver != '\0') c.drivers += (c.drivers.empty() ? "" : ",") + std::string(driver);
  c.tried += (c.tried.empty() ? "" : " nor ") + quoted_text(display) + " (" + variable + ")";
}
}  // namespace

DisplayChoice choose_display(const char* x11_display, const char* wayland_display,
                             const char* runtime_dir) {
  // The X display first, as SDL itself prefers it (the picture then goes to the X
  // server through shared memory), then the Wayland one.
  DisplayChoice c;
  if (named(x11_display)) add(c, "x11", x11_display, "DISPLAY");
  if (named(wayland_display)) {
    if (wayland_display[0] == '/' || named(runtime_dir))
      add(c, "wayland", wayland_display, "WAYLAND_DISPLAY");
    else
      add(c, "", wayland_display, "WAYLAND_DISPLAY, without XDG_RUNTIME_DIR");
  }
  return c;
}

std::string no_display_message(const DisplayChoice& choice) {
  if (choice.tried.empty())
    return "no display to open the game's window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
  return "cannot open the game's window: the display " + choice.tried + " cannot be reached";
}

}  // namespace kv
