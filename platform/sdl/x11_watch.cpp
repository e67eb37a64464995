#include "platform/sdl/x11_watch.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <poll.h>

#include <optional>
#include <string>

namespace kv {

namespace {

// Xlib's handlers are plain functions without a context: what they need is here.
struct Watched {
  Display* display = nullptr;
  Window window = 0;
  std::string name;  // of the display, to look whether it is still there
  bool gone = false;
  bool lost = false;
  std::optional<bool> server_gone;  // once looked at, after the connection broke
  int shm_completion = -1;          // the shared-memory extension's event, if it has one
  XErrorHandler earlier = nullptr;
} watched;

int on_error(Display* display, XErrorEvent* error) {
  // Drawing into the window once it is gone, and asking about it, fail.
  if (watched.window != 0 && error->resourceid == watched.window) {
    watched.gone = true;
    return 0;
  }
  // So do questions about the windows around it (a window manager's frame) that go with
  // it; the window's own end follows as an event.
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  return watched.earlier ? watched.earlier(display, error) : 0;
}

// The connection broke: Xlib calls both of these, and would end the program if either
// did. Every later request on the connection fails at once, so the game gets back to
// its event pump, which ends it.
int on_lost_display(Display*) {
  watched.lost = true;
  return 0;
}
void on_lost_display_exit(Display*, void*) {
  watched.lost = true;
}

}  // namespace

X11Watch::X11Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watched.display = info.info.x11.display;
  watched.window = info.info.x11.window;
  watched.name = DisplayString(watched.display);
  watched.gone = false;
  watched.lost = false;
  watched.server_gone.reset();
  watched.shm_completion =
      XShmQueryExtension(watched.display) ? XShmGetEventBase(watched.display) + ShmCompletion : -1;
  watched.earlier = XSetErrorHandler(&on_error);
  XSetIOErrorHandler(&on_lost_display);
  XSetIOErrorExitHandler(watched.display, &on_lost_display_exit, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void X11Watch::take_errors() {
  if (watched.display && !watched.lost) XSync(watched.display, False);
}

bool X11Watch::window_gone() const {
  return watched.gone || watched.lost;
}

bool X11Watch::display_lost() const {
  if (!watched.lost) return false;
  if (!watched.server_gone) {
    // The server still taking connections closed this one itself: the game's window was
    // killed (xkill), which ends it as closing the window does.
    Display* again = XOpenDisplay(watched.name.c_str());
    watched.server_gone = again == nullptr;
    if (again) XCloseDisplay(again);
  }
  return *watched.server_gone;
}

bool X11Watch::window_still_there() {
  if (!watched.display) return true;
  if (window_gone()) return false;
  XWindowAttributes attributes;
  XGetWindowAttributes(watched.display, watched.window, &attributes);  // fails when gone
  take_errors();
  return !window_gone();
}

// The server's word that it copied a shared picture out comes with every frame shown;
// it matters only as the request it answers (X11ShmPicture reads that from Xlib), so
// it is taken off the queue here, unread by SDL. Events already queued are looked at
// without reading the connection.
bool X11Watch::nothing_sent() const {
  if (!watched.display || watched.lost) return false;
  while (XEventsQueued(watched.display, QueuedAlready) > 0) {
    XEvent e;
    XPeekEvent(watched.display, &e);
    if (watched.shm_completion < 0 || e.type != watched.shm_completion) return false;
    XNextEvent(watched.display, &e);
  }
  pollfd connection{ConnectionNumber(watched.display), POLLIN, 0};
  return poll(&connection, 1, 0) == 0;
}

void X11Watch::take(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == watched.window) watched.gone = true;
}

}  // namespace kv
