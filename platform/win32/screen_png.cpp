/*
 * Builds a whole PNG in memory without a compression library. The screen's palette indices become
 * filtered rows, which are packed as literals and byte repeats, wrapped as a zlib stream and put
 * into chunks behind the signature. Filtering against the row above is what makes the simple
 * packing work: rows that are alike turn into long runs of zeros.
 */
#include "platform/win32/screen_png.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kv {

namespace {

std::uint32_t crc32(std::string_view bytes) {
  // Built at the first call and kept: entry n is the remainder of the single byte n, so the loop
  // below takes a byte at a time instead of a bit.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char b : bytes) c = table[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t v : bytes) {
    // Both sums stay below 65521 and so fit 16 bits, which lets them share one 32-bit value.
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

void put_be32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void put_chunk(std::string& out, std::string_view type, std::string_view data) {
  // The length counts the data alone, while the checksum covers the type as well.
  put_be32(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + std::string(data);
  out += typed;
  put_be32(out, crc32(typed));
}

// Deflate's bits, first bit lowest.
class BitWriter {
 public:
  void bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) one((value >> i) & 1);
  }
  // A Huffman code, its first bit highest.
  void code(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) one((value >> i) & 1);
  }
  std::string finish() {
    // A last byte not yet full is written with zeros in its upper bits. The writer is used up
    // after this.
    if (used_ > 0) out_ += static_cast<char>(byte_);
    return std::move(out_);
  }

 private:
  void one(std::uint32_t bit) {
    byte_ |= static_cast<std::uint8_t>(bit << used_);
    if (++used_ == 8) {
      out_ += static_cast<char>(byte_);
      byte_ = 0;
      used_ = 0;
    }
  }
  std::string out_;
  std::uint8_t byte_ = 0;
  int used_ = 0;
};

// A symbol of the fixed literal/length code.
void put_symbol(BitWriter& w, int symbol) {
  // The code's lengths differ by range: symbol 65 is 0x71 in 8 bits, symbol 200 is 0x1C8 in 9, and
  // 256 is seven zero bits.
  if (symbol < 144)
    w.code(0x30 + symbol, 8);
  else if (symbol < 256)
    w.code(0x190 + symbol - 144, 9);
  else if (symbol < 280)
    w.code(symbol - 256, 7);
  else
    w.code(0xC0 + symbol - 280, 8);
}

// A repeat of the byte before, `length` (3 to 258) times: its length's symbol and
// extra bits, then distance 1 (distance code 0).
void put_repeat(BitWriter& w, int length) {
  static constexpr std::array<int, 29> kBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                67, 83, 99, 115, 131, 163, 195, 227, 258};
  static constexpr std::array<int, 29> kExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  // Finds the largest base not above the length, which must be at least 3 or the search leaves the
  // table. A length of 20 stops at base 19 (i = 12): symbol 269, then the remaining 1 in two extra
  // bits.
  int i = 28;
  while (kBase[i] > length) --i;
  put_symbol(w, 257 + i);
  w.bits(static_cast<std::uint32_t>(length - kBase[i]), kExtra[i]);
  w.code(0, 5);
}

// One deflate block of the fixed code: literals, and runs as repeats of the byte before.
std::string deflate_runs(const std::vector<std::uint8_t>& data) {
  constexpr int kLongest = 258;
  BitWriter w;
  w.bits(1, 1);  // the last block
  w.bits(1, 2);  // of the fixed code
  for (std::size_t i = 0; i < data.size();) {
    std::size_t run = 0;
    if (i > 0)
      while (i + run < data.size() && run < kLongest && data[i + run] == data[i - 1]) ++run;
    // Three is the shortest repeat deflate knows, so shorter runs go out as literals. 300 equal
    // bytes at the start become one literal and repeats of 258 and 41.
    if (run >= 3) {
      put_repeat(w, static_cast<int>(run));
      i += run;
    } else {
      put_symbol(w, data[i]);
      ++i;
    }
  }
  // Symbol 256 ends the block; a decoder needs it even when there is no data.
  put_symbol(w, 256);
  return w.finish();
}

}  // namespace

std::string screen_png(const Screen& screen) {
  const int width = screen.width(), height = screen.height();
  // Each row after a filter byte: the first as it is (0), the others as their
  // difference from the row above (2).
  std::vector<std::uint8_t> rows;
  rows.reserve(static_cast<std::size_t>(width + 1) * height);
  for (int y = 0; y < height; ++y) {
    rows.push_back(y == 0 ? 0 : 2);
    for (int x = 0; x < width; ++x) {
      const int above = y == 0 ? 0 : screen.pixel(x, y - 1);
      // The difference wraps at 256: index 3 below index 5 gives 254, and the reader's addition
      // wraps back to 3.
      rows.push_back(static_cast<std::uint8_t>(screen.pixel(x, y) - above));
    }
  }
  std::string zlib = "\x78\x01";
  zlib += deflate_runs(rows);
  // The checksum is of the rows before packing, high byte first.
  put_be32(zlib, adler32(rows));

  std::string header;
  put_be32(header, static_cast<std::uint32_t>(width));
  put_be32(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, indexed, deflate, no interlace
  std::string palette;
  // Colours keep the screen's order, since the pixels are stored as indices into it.
  for (const Rgb& c : screen.palette()) {
    palette += static_cast<char>(component_8bit(c.r));
    palette += static_cast<char>(component_8bit(c.g));
    palette += static_cast<char>(component_8bit(c.b));
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  put_chunk(png, "IHDR", header);
  put_chunk(png, "PLTE", palette);
  put_chunk(png, "IDAT", zlib);
  put_chunk(png, "IEND", "");
  return png;
}

}  // namespace kv
