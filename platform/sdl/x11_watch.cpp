#include "platform/sdl/x11_watch.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {

// Xlib's handlers are plain functions without a context: what they need is here.
struct Watched {
  Display* display = nullptr;
  Window window = 0;
  bool gone = false;
  XErrorHandler earlier = nullptr;
} watched;

int on_error(Display* display, XErrorEvent* error) {
  // Drawing into the window once it is gone, and destroying it at the end, fail.
  if (watched.window != 0 && error->resourceid == watched.window) {
    watched.gone = true;
    return 0;
  }
  return watched.earlier ? watched.earlier(display, error) : 0;
}

[[noreturn]] int on_lost_display(Display*) {
  std::fputs("kestrav: lost the connection to the display\n", stderr);
  std::_Exit(1);
}

}  // namespace

X11Watch::X11Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watched.display = info.info.x11.display;
  watched.window = info.info.x11.window;
  watched.gone = false;
  watched.earlier = XSetErrorHandler(&on_error);
  XSetIOErrorHandler(&on_lost_display);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void X11Watch::take_errors() {
  if (watched.display) XSync(watched.display, False);
}

bool X11Watch::window_gone() const {
  return watched.gone;
}

void X11Watch::take(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == watched.window) watched.gone = true;
}

}  // namespace kv
