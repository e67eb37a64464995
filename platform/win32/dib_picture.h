#pragma once

#include <windows.h>

#include <array>

#include "platform/display.h"
#include "platform/window/frame_changes.h"
#include "platform/window/frame_convert.h"
#include "platform/window/picture_scaler.h"
#include "platform/window/present_layout.h"
#include "platform/window/window_overlay.h"

namespace kv {

// The picture in the window: a DIB section of the window's inside, into which the
// processor draws the screen at the final size (enlarged by whole numbers, then
// smoothed to the 4:3 picture with black bars around it, as PictureScaler does), and
// only where the screen changed; only those parts are copied to the window.
class DibPicture {
 public:
  explicit DibPicture(HWND window) : window_(window) {}
  ~DibPicture();
  DibPicture(const DibPicture&) = delete;
  DibPicture& operator=(const DibPicture&) = delete;

  // Puts the screen into the window, the overlay laid over it.
  void show(const Screen& screen, const WindowOverlay& overlay = {});
  // The window lost what it showed (exposed, resized): the next show draws all of it.
  void forget() { fresh_ = false; }
  // The picture only at whole multiples of the screen, in a black border.
  void set_whole_multiples(bool on) {
    whole_multiples_ = on;
    fresh_ = false;
  }

 private:
  void start_over(int width, int height, const Screen& screen);
  // Fills the piece into the bitmap (clipped to it).
  void fill(const BannerPiece& piece);

  HWND window_;
  bool fresh_ = false;
  bool whole_multiples_ = false;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_bitmap_ = nullptr;
  std::uint8_t* bits_ = nullptr;
  int width_ = 0, height_ = 0, screen_w_ = 0, screen_h_ = 0;
  PresentLayout layout_;
  PictureScaler scaler_;
  FrameChanges changes_;
  std::array<Rgb, 256> palette_{};
  ColourTable colours_{};
};

}  // namespace kv
