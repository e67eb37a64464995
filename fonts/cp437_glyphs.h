#pragma once

#include <array>
#include <cstdint>

namespace kv {

// The adapter's built-in code page 437 fonts, made at build time from Debian's
// console fonts: one byte per pixel row, bit 7 the leftmost pixel.
extern const std::array<std::array<std::uint8_t, 16>, 256> kGlyphs8x16;
extern const std::array<std::array<std::uint8_t, 8>, 256> kGlyphs8x8;

}  // namespace kv
