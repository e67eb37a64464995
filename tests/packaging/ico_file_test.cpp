// The Windows icon file holds each picture as Windows reads it: the directory's sizes
// and offsets, the colours bottom row first in blue-green-red-alpha, and the mask that
// marks the clear pixels.
#include "packaging/icons/ico_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kv {
namespace {

unsigned u16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8;
}

std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return u16(b, at) | static_cast<std::uint32_t>(u16(b, at + 2)) << 16;
}

TEST(IcoFile, HoldsEachPictureBottomRowFirstWithItsMask) {
  // 2x2: red, clear on top; green, blue below.
  const RgbaPicture small{2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 255, 128}};
  const RgbaPicture large{256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 255)};
  const std::vector<std::uint8_t> ico = ico_file({small, large});

  ASSERT_GE(ico.size(), 6u + 2 * 16);
  EXPECT_EQ(u16(ico, 0), 0u);
  EXPECT_EQ(u16(ico, 2), 1u);  // an icon
  EXPECT_EQ(u16(ico, 4), 2u);
  // The directory: 2x2, then 256 written as 0; 32 bits; each image where it says.
  EXPECT_EQ(ico[6], 2);
  EXPECT_EQ(ico[7], 2);
  EXPECT_EQ(ico[22], 0);
  EXPECT_EQ(ico[23], 0);
  EXPECT_EQ(u16(ico, 6 + 6), 32u);
  const std::uint32_t small_size = u32(ico, 6 + 8), small_at = u32(ico, 6 + 12);
  const std::uint32_t large_size = u32(ico, 22 + 8), large_at = u32(ico, 22 + 12);
  EXPECT_EQ(small_at, 6u + 32u);
  EXPECT_EQ(large_at, small_at + small_size);
  EXPECT_EQ(ico.size(), large_at + large_size);
  // 40 bytes of header, 4 pixels of 4 bytes, 2 mask rows of 4 bytes.
  EXPECT_EQ(small_size, 40u + 16u + 8u);
  EXPECT_EQ(large_size, 40u + 256u * 256u * 4u + 256u * 32u);

  // The header: the height counts the mask's rows too.
  EXPECT_EQ(u32(ico, small_at), 40u);
  EXPECT_EQ(u32(ico, small_at + 4), 2u);
  EXPECT_EQ(u32(ico, small_at + 8), 4u);
  EXPECT_EQ(u16(ico, small_at + 14), 32u);
  const std::vector<std::uint8_t> pixels(ico.begin() + small_at + 40, ico.begin() + small_at + 56);
  EXPECT_EQ(pixels, (std::vector<std::uint8_t>{0, 255, 0, 255, 255, 0, 0, 128,  // bottom row
                                               0, 0, 255, 255, 0, 0, 0, 0}));
  // The mask: the bottom row has nothing clear, the top row's second pixel is.
  EXPECT_EQ(ico[small_at + 56], 0x00);
  EXPECT_EQ(ico[small_at + 60], 0x40);
}

}  // namespace
}  // namespace kv
