// The least a game window can cost on an X server without a GPU, for the window
// benchmark to measure the game against: a plain Xlib program with the game's window
// size that draws the blocks a frame of play changes into an image it shares with the
// server (MIT-SHM), puts the changed rectangle of each with one request, reads its
// events and sleeps to the next frame with clock_nanosleep. Nothing else: no game, no
// sound, no scaling, no search for what changed.
//   floor_window WIDTH HEIGHT BLOCKS
// BLOCKS (1 or more) blocks of 1/10 of the width by 1/16 of the height cross the window,
// each 2 pixels a frame, one in the upper half like the enemy, the others along the
// bottom like the ship and its shots. The window is named "floor"; it takes the keys
// typed at it (and ignores them) and runs until it is killed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr long long kFrameNs = 1000000000LL / 60;

struct Block {
  int x, y, step;
};

void fill(XImage* image, int x0, int y0, int w, int h, std::uint32_t colour) {
  for (int y = y0; y < y0 + h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image->data + y * image->bytes_per_line);
    std::fill(row + x0, row + x0 + w, colour);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: floor_window WIDTH HEIGHT BLOCKS\n");
    return 2;
  }
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  const int blocks = std::max(1, std::atoi(argv[3]));
  Display* display = XOpenDisplay(nullptr);
  if (!display || !XShmQueryExtension(display)) {
    std::fprintf(stderr, "floor_window: no X display with shared memory\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const ::Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, width,
                                              height, 0, 0, BlackPixel(display, screen));
  XStoreName(display, window, "floor");
  XSelectInput(display, window, ExposureMask | KeyPressMask);
  XMapWindow(display, window);
  XGCValues values{};
  values.graphics_exposures = False;
  const GC gc = XCreateGC(display, window, GCGraphicsExposures, &values);
  XShmSegmentInfo segment{};
  XImage* image =
      XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                      ZPixmap, nullptr, &segment, width, height);
  segment.shmid = shmget(IPC_PRIVATE, image->bytes_per_line * height, IPC_CREAT | 0600);
  segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  segment.readOnly = False;
  XShmAttach(display, &segment);
  XSync(display, False);
  shmctl(segment.shmid, IPC_RMID, nullptr);
  const int completion = XShmGetEventBase(display) + ShmCompletion;

  const int bw = width / 10, bh = height / 16;
  std::vector<Block> moving;
  for (int i = 0; i < blocks; ++i)
    moving.push_back(
        {(i * bw * 2) % (width - bw), i == 0 ? height / 4 : height - bh * (1 + i % 2), 2});
  fill(image, 0, 0, width, height, 0);
  timespec next{};
  clock_gettime(CLOCK_MONOTONIC, &next);
  bool busy = false;  // the server has not copied the last picture out yet
  for (;;) {
    while (XPending(display)) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type == completion) busy = false;
    }
    if (busy) XSync(display, False);
    busy = false;
    for (Block& b : moving) {
      if (b.x + b.step < 0 || b.x + b.step + bw > width) b.step = -b.step;
      const int x0 = std::min(b.x, b.x + b.step);
      fill(image, b.x, b.y, bw, bh, 0);
      b.x += b.step;
      fill(image, b.x, b.y, bw, bh, 0x00c0a060);
      XShmPutImage(display, window, gc, image, x0, b.y, x0, b.y, bw + 2, bh, True);
      busy = true;
    }
    XFlush(display);
    next.tv_nsec += kFrameNs;
    if (next.tv_nsec >= 1000000000L) {
      next.tv_nsec -= 1000000000L;
      ++next.tv_sec;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) != 0) {
    }
  }
}
