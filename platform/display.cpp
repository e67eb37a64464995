#include "platform/display.h"

namespace kv {

Screen::Screen() : pixels_(640 * 400, 0) {}

int Screen::highest_attribute() const { return mode_ == ScreenMode::mode13 ? 255 : 15; }

Status Screen::set_screen_mode(int mode) {
  mode_ = mode == 13 ? ScreenMode::mode13 : ScreenMode::mode12;
  width_ = mode == 13 ? 320 : 640;
  height_ = mode == 13 ? 200 : 480;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  cursor_ = TextCursor{};
  touch();
  return Status::ok;
}
void Screen::clear_screen() {}
Status Screen::set_palette(float, float) { return Status::ok; }
Status Screen::draw_line(float, float, float, float, float, int) { return Status::ok; }
Status Screen::draw_box(float, float, float, float, float, int) { return Status::ok; }
Status Screen::fill_box(float, float, float, float, float) { return Status::ok; }
Status Screen::plot_point(float, float, float) { return Status::ok; }
int Screen::read_point(float, float) const { return -1; }
Status Screen::draw_circle(float, float, float, float, float) { return Status::ok; }
Status Screen::capture_sprite(float, float, float, float, Sprite&) const { return Status::ok; }
Status Screen::put_sprite(float, float, const Sprite&) { return Status::ok; }
void Screen::scroll_up(int) {}
void Screen::set_pixel(int x, int y, std::uint8_t a) { pixels_[static_cast<std::size_t>(y) * width_ + x] = a; }

}  // namespace kv
