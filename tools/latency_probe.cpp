// latency_probe: how long the game's window takes to show a key press, measured from
// outside as a player would feel it. For the latency benchmark under Xvfb.
//
//   latency_probe WINDOW_ID ROW PRESSES
//
// ROW is the window row through the ship's wings. Each press comes at a random moment
// (60 to 260 ms after the last one was seen): right arrow while the ship is at the
// left edge, else left arrow, sent with XTest. The window's row is read back with
// XGetImage each time the X server reports that the window was drawn (DAMAGE), until
// the ship's yellow has moved. One line per press on standard output:
//
//   LATENCY_MS HELD
//
// HELD is 1 when the game itself stood still meanwhile: the window went more than
// 25 ms without a new picture (the enemy firing holds the game in its flash and
// tones), so the press says nothing about the window. A press the ship does not
// answer within a second ends the probe with status 1.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

constexpr double kHeldGapMs = 25.0;
constexpr double kGiveUpMs = 1000.0;

double now_ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int shift_of(unsigned long mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

bool near(unsigned long v, int want) {
  return static_cast<int>(v) >= want - 40 && static_cast<int>(v) <= want + 40;
}

struct Probe {
  Display* display = nullptr;
  Window window = 0;
  int row = 0;
  int width = 0;
  int damage_event = 0;
  Damage damage = 0;
  double last_picture_ms = 0.0;  // when the window was last drawn
  double longest_gap_ms = 0.0;   // since the gap was last reset

  // The middle of the longest run of the ship's yellow on the row, in window pixels.
  std::optional<int> ship_x() {
    XImage* image = XGetImage(display, window, 0, row, width, 1, AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    const int rs = shift_of(image->red_mask), gs = shift_of(image->green_mask),
              bs = shift_of(image->blue_mask);
    int best = 0, best_start = 0, run = 0;
    for (int x = 0; x < width; ++x) {
      const unsigned long p = XGetPixel(image, x, 0);
      const bool yellow = near((p & image->red_mask) >> rs, 255) &&
                          near((p & image->green_mask) >> gs, 255) &&
                          near((p & image->blue_mask) >> bs, 85);
      run = yellow ? run + 1 : 0;
      if (run > best) {
        best = run;
        best_start = x - run + 1;
      }
    }
    XDestroyImage(image);
    if (best < 8) return std::nullopt;
    return best_start + best / 2;
  }

  // Takes in the X server's reports for up to `wait_ms`; true when the window was drawn.
  bool wait_for_picture(double wait_ms) {
    const double until = now_ms() + wait_ms;
    for (;;) {
      bool drawn = false;
      while (XPending(display)) {
        XEvent e;
        XNextEvent(display, &e);
        if (e.type == damage_event + XDamageNotify) drawn = true;
      }
      if (drawn) {
        XDamageSubtract(display, damage, None, None);
        const double t = now_ms();
        if (t - last_picture_ms > longest_gap_ms) longest_gap_ms = t - last_picture_ms;
        last_picture_ms = t;
        return true;
      }
      const double left = until - now_ms();
      if (left <= 0) return false;
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left) + 1);
    }
  }

  // Serves the window's pictures for `ms`, keeping the time of the last one.
  void idle(double ms) {
    const double until = now_ms() + ms;
    while (now_ms() < until) wait_for_picture(until - now_ms());
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: latency_probe WINDOW_ID ROW PRESSES\n");
    return 2;
  }
  Probe p;
  p.display = XOpenDisplay(nullptr);
  if (!p.display) {
    std::fprintf(stderr, "latency_probe: cannot open the display\n");
    return 1;
  }
  p.window = std::strtoul(argv[1], nullptr, 0);
  p.row = std::atoi(argv[2]);
  const int presses = std::atoi(argv[3]);
  int event_base = 0, error_base = 0, ignored = 0;
  if (!XTestQueryExtension(p.display, &event_base, &error_base, &ignored, &ignored) ||
      !XDamageQueryExtension(p.display, &p.damage_event, &error_base)) {
    std::fprintf(stderr, "latency_probe: the X server lacks XTEST or DAMAGE\n");
    return 1;
  }
  XWindowAttributes attributes;
  XGetWindowAttributes(p.display, p.window, &attributes);
  p.width = attributes.width;
  p.damage = XDamageCreate(p.display, p.window, XDamageReportNonEmpty);
  const KeyCode right = XKeysymToKeycode(p.display, XK_Right);
  const KeyCode left = XKeysymToKeycode(p.display, XK_Left);
  std::mt19937 random(std::random_device{}());
  std::uniform_real_distribution<double> pause_ms(60.0, 260.0);
  p.last_picture_ms = now_ms();

  for (int i = 0; i < presses; ++i) {
    p.idle(pause_ms(random));
    const std::optional<int> before = p.ship_x();
    if (!before) {
      std::fprintf(stderr, "latency_probe: no ship on row %d\n", p.row);
      return 1;
    }
    const KeyCode key = *before < p.width / 40 ? right : left;
    p.longest_gap_ms = 0.0;
    const double since_picture = now_ms() - p.last_picture_ms;
    const double pressed = now_ms();
    XTestFakeKeyEvent(p.display, key, True, CurrentTime);
    XTestFakeKeyEvent(p.display, key, False, CurrentTime);
    XFlush(p.display);
    for (;;) {
      if (now_ms() - pressed > kGiveUpMs) {
        std::fprintf(stderr, "latency_probe: the ship did not move within a second\n");
        return 1;
      }
      if (!p.wait_for_picture(kGiveUpMs)) continue;
      const std::optional<int> after = p.ship_x();
      if (after && *after != *before) break;
    }
    const double latency = p.last_picture_ms - pressed;
    const bool held = p.longest_gap_ms > kHeldGapMs || since_picture > kHeldGapMs;
    std::printf("%.2f %d\n", latency, held ? 1 : 0);
    std::fflush(stdout);
  }
  XDamageDestroy(p.display, p.damage);
  XCloseDisplay(p.display);
  return 0;
}
