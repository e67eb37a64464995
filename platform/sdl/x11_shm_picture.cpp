#include "platform/sdl/x11_shm_picture.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

namespace kv {

namespace {

// Errors of the requests made while a trap is set are counted here, not handed to the
// handler that was there before.
int trapped_errors = 0;
int trap_error(Display*, XErrorEvent*) {
  ++trapped_errors;
  return 0;
}

// Whether the server took the segment: another machine's server cannot.
bool attach(Display* display, XShmSegmentInfo* segment) {
  XSync(display, False);
  trapped_errors = 0;
  const XErrorHandler before = XSetErrorHandler(&trap_error);
  const Bool sent = XShmAttach(display, segment);
  XSync(display, False);
  XSetErrorHandler(before);
  return sent && trapped_errors == 0;
}

// Memory is shared only with a server on this machine, reached through a local socket:
// a segment's number means another segment on another machine.
bool local_display(Display* display) {
  const char* name = DisplayString(display);
  return name && (name[0] == ':' || std::strncmp(name, "unix:", 5) == 0);
}

// A channel of 8 bits as a mask gives it, or nothing.
std::optional<int> channel_shift(unsigned long mask) {
  if (mask == 0) return std::nullopt;
  const int shift = std::countr_zero(mask);
  if (mask != 0xFFul << shift || shift > 24) return std::nullopt;
  return shift;
}

// SDL gives its windows a DirectColor visual where there is one, its colour maps set
// so that each channel's value is its intensity, as in a TrueColor one.
std::optional<PixelFormat32> format_of(const Visual* visual) {
  if (visual->c_class != TrueColor && visual->c_class != DirectColor) return std::nullopt;
  const auto r = channel_shift(visual->red_mask);
  const auto g = channel_shift(visual->green_mask);
  const auto b = channel_shift(visual->blue_mask);
  if (!r || !g || !b) return std::nullopt;
  // Bits beyond the colours (an alpha channel) are set: the picture is opaque.
  const auto colours =
      static_cast<std::uint32_t>(visual->red_mask | visual->green_mask | visual->blue_mask);
  return PixelFormat32{*r, *g, *b, ~colours};
}

}  // namespace

struct X11ShmPicture::Connection {
  Display* display;
  ::Window window;
  Visual* visual;
  int depth;
  PixelFormat32 format;
  GC gc = nullptr;
  XImage* image = nullptr;
  XShmSegmentInfo segment{};
  unsigned long put_request = 0;  // the last picture's request, while not known done
  bool clipped = false;           // the drawing's clip is set on the server
  std::vector<XRectangle> clip;

  Connection(Display* d, ::Window w, Visual* v, int depth_bits, PixelFormat32 f)
      : display(d), window(w), visual(v), depth(depth_bits), format(f) {
    XGCValues values{};
    values.graphics_exposures = False;
    gc = XCreateGC(display, window, GCGraphicsExposures, &values);
  }
  ~Connection() {
    let_last_put_finish();
    drop_image();
    XFreeGC(display, gc);
    XFlush(display);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // An image of width x height shared with the server; false when there is none.
  bool make_image(int width, int height);
  void drop_image();
  // Until the server has copied the last picture out, the image is not drawn into.
  void let_last_put_finish();
  // Sends the parts of the image, in one request.
  void put(const std::vector<BannerPiece::Rect>& parts);
};

bool X11ShmPicture::Connection::make_image(int width, int height) {
  image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &segment,
                          static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (!image) return false;
  const int host_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  if (image->bits_per_pixel != 32 || image->byte_order != host_order) {
    XDestroyImage(image);
    image = nullptr;
    return false;
  }
  segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height,
                         IPC_CREAT | 0600);
  void* memory = segment.shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(segment.shmid, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) {
    if (segment.shmid >= 0) shmctl(segment.shmid, IPC_RMID, nullptr);
    XDestroyImage(image);
    image = nullptr;
    return false;
  }
  segment.shmaddr = image->data = static_cast<char*>(memory);
  segment.readOnly = False;
  const bool attached = attach(display, &segment);
  // The segment goes once both ends let go of it, even if the game does not end well.
  shmctl(segment.shmid, IPC_RMID, nullptr);
  if (!attached) {
    shmdt(segment.shmaddr);
    XDestroyImage(image);
    image = nullptr;
    return false;
  }
  return true;
}

void X11ShmPicture::Connection::drop_image() {
  if (!image) return;
  XShmDetach(display, &segment);
  XDestroyImage(image);
  shmdt(segment.shmaddr);
  image = nullptr;
}

void X11ShmPicture::Connection::let_last_put_finish() {
  if (put_request == 0) return;
  if (LastKnownRequestProcessed(display) < put_request) XSync(display, False);
  put_request = 0;
}

void X11ShmPicture::Connection::put(const std::vector<BannerPiece::Rect>& parts) {
  int x0 = image->width, y0 = image->height, x1 = 0, y1 = 0;
  for (const BannerPiece::Rect& r : parts) {
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.w);
    y1 = std::max(y1, r.y + r.h);
  }
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, image->width);
  y1 = std::min(y1, image->height);
  if (x1 <= x0 || y1 <= y0) return;
  // Several parts: the one request is clipped to them, so only they are copied.
  if (parts.size() > 1) {
    clip.clear();
    for (const BannerPiece::Rect& r : parts)
      clip.push_back({static_cast<short>(r.x), static_cast<short>(r.y),
                      static_cast<unsigned short>(r.w), static_cast<unsigned short>(r.h)});
    XSetClipRectangles(display, gc, 0, 0, clip.data(), static_cast<int>(clip.size()), Unsorted);
    clipped = true;
  } else if (clipped) {
    XSetClipMask(display, gc, None);
    clipped = false;
  }
  XShmPutImage(display, window, gc, image, x0, y0, x0, y0, static_cast<unsigned>(x1 - x0),
               static_cast<unsigned>(y1 - y0), True);
  put_request = NextRequest(display) - 1;
  XFlush(display);
}

std::unique_ptr<X11ShmPicture> X11ShmPicture::open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  if (!local_display(display) || !XShmQueryExtension(display)) return nullptr;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return nullptr;
  const std::optional<PixelFormat32> format = format_of(attributes.visual);
  if (!format) return nullptr;
  auto x = std::make_unique<Connection>(display, info.info.x11.window, attributes.visual,
                                        attributes.depth, *format);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (!x->make_image(std::max(1, w), std::max(1, h))) return nullptr;
  return std::unique_ptr<X11ShmPicture>(new X11ShmPicture(window, std::move(x)));
}

X11ShmPicture::X11ShmPicture(SDL_Window* window, std::unique_ptr<Connection> x)
    : window_(window), x_(std::move(x)) {}

X11ShmPicture::~X11ShmPicture() = default;

void X11ShmPicture::show(const Screen& screen, const WindowOverlay& overlay) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return;
  x_->let_last_put_finish();
  XImage*& image = x_->image;
  if (!image || image->width != w || image->height != h) {
    x_->drop_image();
    if (!x_->make_image(w, h)) return;
  }
  const WindowPixels into{reinterpret_cast<std::uint8_t*>(image->data), w, h, image->bytes_per_line,
                          x_->format};
  const std::vector<BannerPiece::Rect>& parts = picture_.draw(screen, overlay, into);
  if (!parts.empty()) x_->put(parts);
}

}  // namespace kv
