#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/window/frame_changes.h"
#include "platform/window/frame_convert.h"
#include "platform/window/picture_scaler.h"
#include "platform/window/present_layout.h"
#include "platform/window/window_overlay.h"

namespace kv {

// How a window's 32-bit pixel holds a colour: where each 8-bit channel sits, and the
// bits always set (an opaque alpha).
struct PixelFormat32 {
  int red_shift = 16, green_shift = 8, blue_shift = 0;
  std::uint32_t always = 0;
  std::uint32_t pixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
    return static_cast<std::uint32_t>(r) << red_shift |
           static_cast<std::uint32_t>(g) << green_shift |
           static_cast<std::uint32_t>(b) << blue_shift | always;
  }
  bool operator==(const PixelFormat32&) const = default;
};

// A window's pixels in memory: `width` by `height`, 32 bits each, rows `pitch` bytes
// apart, top row first.
struct WindowPixels {
  std::uint8_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;
  PixelFormat32 format;
  bool operator==(const WindowPixels&) const = default;
};

// The picture without a GPU: the processor draws the screen into the window's own
// pixels at their final size (enlarged by whole numbers, then smoothed to the 4:3
// picture with black bars around it, as PictureScaler does), and only where the screen
// changed since it was last drawn; the window then sends only those parts to the
// display. Everything is drawn again for other pixels (a new size, a new buffer), another
// screen size, another overlay, and after forget().
class FramebufferPicture {
 public:
  // Draws into `into` what changed, the overlay laid over it. Returns the parts of the
  // window to send, in window pixels; after a whole drawing, the whole window (the bars
  // too).
  const std::vector<BannerPiece::Rect>& draw(const Screen& screen, const WindowOverlay& overlay,
                                             const WindowPixels& into);
  // Whether the last draw drew everything.
  bool drew_whole() const { return drew_whole_; }
  const PresentLayout& layout() const { return layout_; }
  // The window lost what it showed (exposed): the next draw draws all of it.
  void forget() { fresh_ = false; }
  // The picture only at whole multiples of the screen, in a black border (see
  // layout_picture); the next draw draws all of it.
  void set_whole_multiples(bool on) {
    whole_multiples_ = on;
    forget();
  }

 private:
  void start_over(const WindowPixels& into, const Screen& screen);
  void fill(const BannerPiece::Rect& rect, std::uint32_t colour);

  bool whole_multiples_ = false;
  bool fresh_ = false;  // what `into_` holds belongs to what was drawn last
  bool drew_whole_ = false;
  WindowPixels into_;
  int screen_w_ = 0, screen_h_ = 0;
  PresentLayout layout_;
  PictureScaler scaler_;
  FrameChanges changes_;
  std::array<Rgb, 256> palette_{};
  ColourTable colours_{};
  WindowOverlay overlay_;  // laid over the picture last drawn
  std::vector<BannerPiece::Rect> sent_;
};

}  // namespace kv
