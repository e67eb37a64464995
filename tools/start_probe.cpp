// start_probe: how soon the game's first question is on the screen. Started right
// before the game, it looks for the window called NAME among the X server's top
// windows and then for white text in the window's top eighth, and prints the
// milliseconds from its own start to the first picture that shows it.
//
//   start_probe NAME
//
// Status 1 when nothing shows within 10 seconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

double now_ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

Window find_window(Display* d, const char* name) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* title = nullptr;
    if (XFetchName(d, children[i], &title) && title) {
      if (std::strcmp(title, name) == 0) found = children[i];
      XFree(title);
    }
  }
  if (children) XFree(children);
  return found;
}

bool shows_white(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return false;
  XImage* image = XGetImage(d, w, 0, 0, a.width, a.height / 8, AllPlanes, ZPixmap);
  if (!image) return false;
  bool white = false;
  for (int y = 0; y < image->height && !white; ++y)
    for (int x = 0; x < image->width && !white; ++x)
      white = (XGetPixel(image, x, y) & 0xFFFFFF) == 0xFFFFFF;
  XDestroyImage(image);
  return white;
}

int ignore_errors(Display*, XErrorEvent*) {
  return 0;  // the window may go before it is read
}

}  // namespace

int main(int argc, char** argv) {
  const double start = now_ms();
  if (argc != 2) {
    std::fprintf(stderr, "usage: start_probe NAME\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "start_probe: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(&ignore_errors);
  while (now_ms() - start < 10000) {
    if (const Window w = find_window(d, argv[1]); w && shows_white(d, w)) {
      std::printf("%.1f\n", now_ms() - start);
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::fprintf(stderr, "start_probe: no question on the screen within 10 s\n");
  return 1;
}
