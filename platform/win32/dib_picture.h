#pragma once

#include <windows.h>

#include "platform/display.h"
#include "platform/window/framebuffer_picture.h"

namespace kv {

// The picture in the window: a DIB section of the window's inside, into which the
// processor draws the screen at the final size (FramebufferPicture); only the parts
// drawn are copied to the window.
class DibPicture {
 public:
  explicit DibPicture(HWND window) : window_(window) {}
  ~DibPicture();
  DibPicture(const DibPicture&) = delete;
  DibPicture& operator=(const DibPicture&) = delete;

  // Puts the screen into the window, the overlay laid over it.
  void show(const Screen& screen, const WindowOverlay& overlay = {});
  // The window lost what it showed (exposed, resized): the next show draws all of it.
  void forget() { picture_.forget(); }
  // The picture only at whole multiples of the screen, in a black border.
  void set_whole_multiples(bool on) { picture_.set_whole_multiples(on); }

 private:
  // A DIB section of width x height selected into the memory DC; false when none.
  bool make_bitmap(int width, int height);

  HWND window_;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_bitmap_ = nullptr;
  std::uint8_t* bits_ = nullptr;
  int width_ = 0, height_ = 0;
  FramebufferPicture picture_;
};

}  // namespace kv
