#include "packaging/icons/ico_file.h"

#include <cstddef>

namespace kv {

namespace {

void put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// One image: a BITMAPINFOHEADER (its height counting the mask's rows too), the colour
// rows from the bottom, then the mask's rows (set: clear), each padded to 32 bits.
std::vector<std::uint8_t> image(const RgbaPicture& icon) {
  std::vector<std::uint8_t> out;
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(icon.width));
  put32(out, static_cast<std::uint32_t>(icon.height * 2));
  put16(out, 1);                              // planes
  put16(out, 32);                             // bits a pixel
  for (int i = 0; i < 6; ++i) put32(out, 0);  // no compression; sizes and colours unsaid
  for (int y = icon.height - 1; y >= 0; --y) {
    for (int x = 0; x < icon.width; ++x) {
      const std::uint8_t* px = &icon.rgba[(static_cast<std::size_t>(y) * icon.width + x) * 4];
      out.insert(out.end(), {px[2], px[1], px[0], px[3]});
    }
  }
  const int mask_row = (icon.width + 31) / 32 * 4;
  for (int y = icon.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(mask_row), 0);
    for (int x = 0; x < icon.width; ++x)
      if (icon.rgba[(static_cast<std::size_t>(y) * icon.width + x) * 4 + 3] == 0)
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> ico_file(const std::vector<RgbaPicture>& icons) {
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);  // an icon, not a cursor
  put16(out, static_cast<unsigned>(icons.size()));
  std::vector<std::vector<std::uint8_t>> images;
  std::uint32_t at = 6 + 16 * static_cast<std::uint32_t>(icons.size());
  for (const RgbaPicture& icon : icons) {
    images.push_back(image(icon));
    out.push_back(static_cast<std::uint8_t>(icon.width));  // 256 is written 0
    out.push_back(static_cast<std::uint8_t>(icon.height));
    out.push_back(0);  // no palette
    out.push_back(0);
    put16(out, 1);
    put16(out, 32);
    put32(out, static_cast<std::uint32_t>(images.back().size()));
    put32(out, at);
    at += static_cast<std::uint32_t>(images.back().size());
  }
  for (const std::vector<std::uint8_t>& i : images) out.insert(out.end(), i.begin(), i.end());
  return out;
}

}  // namespace kv
