#include "platform/vga_palette.h"

#include <cstdint>

namespace kv {

namespace {

constexpr std::array<Rgb, 16> kSixteen = {{{0, 0, 0},
                                           {0, 0, 42},
                                           {0, 42, 0},
                                           {0, 42, 42},
                                           {42, 0, 0},
                                           {42, 0, 42},
                                           {42, 21, 0},
                                           {42, 42, 42},
                                           {21, 21, 21},
                                           {21, 21, 63},
                                           {21, 63, 21},
                                           {21, 63, 63},
                                           {63, 21, 21},
                                           {63, 21, 63},
                                           {63, 63, 21},
                                           {63, 63, 63}}};

constexpr std::array<std::uint8_t, 16> kGreys = {0,  5,  8,  11, 14, 17, 20, 24,
                                                 28, 32, 36, 40, 45, 50, 56, 63};

// The five component levels of each hue wheel, from the wheel's floor to its top:
// three brightnesses, each at high, medium and low saturation.
constexpr std::array<std::array<std::uint8_t, 5>, 9> kWheelLevels = {{{0, 16, 31, 47, 63},
                                                                      {31, 39, 47, 55, 63},
                                                                      {45, 49, 54, 58, 63},
                                                                      {0, 7, 14, 21, 28},
                                                                      {14, 17, 21, 24, 28},
                                                                      {20, 22, 24, 26, 28},
                                                                      {0, 4, 8, 12, 16},
                                                                      {8, 10, 12, 14, 16},
                                                                      {11, 12, 13, 15, 16}}};

// One wheel of 24 entries: blue, magenta, red, yellow, green, cyan and back toward
// blue, one component moving a level at a time while the others stay put.
void fill_wheel(const std::array<std::uint8_t, 5>& v, Rgb* out) {
  const std::uint8_t lo = v[0], hi = v[4];
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t up = v[i], down = v[4 - i];
    out[i] = {up, lo, hi};         // blue toward magenta: red rises
    out[4 + i] = {hi, lo, down};   // magenta toward red: blue falls
    out[8 + i] = {hi, up, lo};     // red toward yellow: green rises
    out[12 + i] = {down, hi, lo};  // yellow toward green: red falls
    out[16 + i] = {lo, hi, up};    // green toward cyan: blue rises
    out[20 + i] = {lo, down, hi};  // cyan toward blue: green falls
  }
}

}  // namespace

std::array<Rgb, 256> default_16_colours() {
  std::array<Rgb, 256> p{};
  for (int i = 0; i < 16; ++i) p[i] = kSixteen[i];
  return p;
}

std::array<Rgb, 256> default_256_colours() {
  std::array<Rgb, 256> p = default_16_colours();
  for (int i = 0; i < 16; ++i) p[16 + i] = {kGreys[i], kGreys[i], kGreys[i]};
  for (int w = 0; w < 9; ++w) fill_wheel(kWheelLevels[w], &p[32 + 24 * w]);
  return p;  // entries 248..255 stay black
}

}  // namespace kv
