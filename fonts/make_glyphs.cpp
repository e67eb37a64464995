// Turns gzipped PSF console fonts into the game's code page 437 glyph tables:
//   kestrav_glyph_maker OUTPUT.cpp FONT_8x16 FONT_8x8 [FONT_8x8_CP865]
// Each code is looked up by the Unicode character it shows in the font's own
// Unicode table (a font without one is taken to be in code page 437 order). The
// 8x8 Unicode font lacks a few code page 437 characters (the peseta sign, the
// reversed not sign, infinity, intersection, identical to and the two pointers):
// those come from a code page 865 font, which shares them with code page 437.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "fonts/cp437_unicode.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Font {
  int width = 0, height = 0, bytes_per_row = 0;
  std::vector<Bytes> glyphs;                     // rows of each glyph
  std::map<std::uint32_t, std::size_t> by_char;  // Unicode -> glyph index
};

Bytes read_gzip(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot open " + path);
  Bytes data;
  std::uint8_t buf[16384];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
  const bool failed = n < 0;
  gzclose(f);
  if (failed) throw std::runtime_error("cannot read " + path);
  return data;
}

std::uint32_t le32(const Bytes& d, std::size_t at) {
  if (at + 4 > d.size()) throw std::runtime_error("font header cut short");
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

void read_glyphs(const Bytes& d, std::size_t at, std::size_t count, Font& font) {
  const std::size_t size = static_cast<std::size_t>(font.bytes_per_row) * font.height;
  if (at + count * size > d.size()) throw std::runtime_error("font glyphs cut short");
  for (std::size_t i = 0; i < count; ++i) {
    font.glyphs.emplace_back(d.begin() + at + i * size, d.begin() + at + (i + 1) * size);
  }
}

// PSF1: 16-bit code points per glyph, 0xFFFE opens multi-character sequences
// (not needed here), 0xFFFF ends the glyph's entry.
void read_psf1_table(const Bytes& d, std::size_t at, Font& font) {
  std::size_t glyph = 0;
  bool in_sequence = false;
  for (; at + 1 < d.size() && glyph < font.glyphs.size(); at += 2) {
    const std::uint32_t u = d[at] | d[at + 1] << 8;
    if (u == 0xFFFF) {
      ++glyph;
      in_sequence = false;
    } else if (u == 0xFFFE) {
      in_sequence = true;
    } else if (!in_sequence) {
      font.by_char.emplace(u, glyph);
    }
  }
}

// PSF2: UTF-8 characters per glyph, 0xFE opens sequences, 0xFF ends the entry.
void read_psf2_table(const Bytes& d, std::size_t at, Font& font) {
  std::size_t glyph = 0;
  bool in_sequence = false;
  while (at < d.size() && glyph < font.glyphs.size()) {
    const std::uint8_t b = d[at];
    if (b == 0xFF) {
      ++glyph;
      in_sequence = false;
      ++at;
      continue;
    }
    if (b == 0xFE) {
      in_sequence = true;
      ++at;
      continue;
    }
    int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    std::uint32_t u = extra == 0   ? b
                      : extra == 1 ? (b & 0x1F)
                      : extra == 2 ? (b & 0x0F)
                                   : (b & 0x07);
    ++at;
    for (; extra > 0 && at < d.size(); --extra, ++at) u = u << 6 | (d[at] & 0x3F);
    if (!in_sequence) font.by_char.emplace(u, glyph);
  }
}

Font read_psf(const std::string& path) {
  const Bytes d = read_gzip(path);
  Font font;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    const std::uint8_t mode = d[2];
    font.width = 8;
    font.height = d[3];
    font.bytes_per_row = 1;
    read_glyphs(d, 4, (mode & 0x01) ? 512 : 256, font);
    if (mode & 0x06) read_psf1_table(d, 4 + font.glyphs.size() * font.height, font);
  } else if (d.size() >= 32 && le32(d, 0) == 0x864AB572u) {
    const std::uint32_t header = le32(d, 8), flags = le32(d, 12), count = le32(d, 16);
    font.height = static_cast<int>(le32(d, 24));
    font.width = static_cast<int>(le32(d, 28));
    font.bytes_per_row = (font.width + 7) / 8;
    if (le32(d, 20) != static_cast<std::uint32_t>(font.bytes_per_row * font.height)) {
      throw std::runtime_error(path + ": unexpected glyph size");
    }
    read_glyphs(d, header, count, font);
    if (flags & 1) read_psf2_table(d, header + count * le32(d, 20), font);
  } else {
    throw std::runtime_error(path + " is not a PSF font");
  }
  return font;
}

void check_size(const Font& font, int height, const std::string& path) {
  if (font.width != 8 || font.height != height || font.glyphs.size() < 256) {
    throw std::runtime_error(path + ": wanted 256 glyphs of 8x" + std::to_string(height) +
                             ", found " + std::to_string(font.glyphs.size()) + " of " +
                             std::to_string(font.width) + "x" + std::to_string(font.height));
  }
}

// Code page 865 puts other letters at these codes; all the rest agree with 437.
bool cp865_agrees(int code) {
  return code != 155 && code != 157 && code != 175;
}

// Characters a font may hold under a close relative's code point instead.
std::uint32_t alias_of(std::uint32_t u) {
  switch (u) {
    case 0x25BA:
      return 0x25B6;  // black right-pointing pointer / triangle
    case 0x25C4:
      return 0x25C0;  // black left-pointing pointer / triangle
    case 0x00A0:
      return 0x0020;  // no-break space / space
    default:
      return u;
  }
}

// The glyph rows of every code page 437 code, as one byte per row of 8 pixels.
std::vector<Bytes> cp437_glyphs(const Font& font, const Font* cp865, int height,
                                const std::string& path) {
  check_size(font, height, path);
  if (cp865) check_size(*cp865, height, path + " (code page 865 font)");
  std::vector<Bytes> out;
  std::string missing;
  for (int code = 0; code < 256; ++code) {
    if (font.by_char.empty()) {
      out.push_back(font.glyphs[code]);
      continue;
    }
    const std::uint32_t u = kv::kCp437Unicode[code];
    auto it = font.by_char.find(u);
    if (it != font.by_char.end()) {
      out.push_back(font.glyphs[it->second]);
    } else if (code == 0) {
      out.emplace_back(height, 0);  // code 0 shows nothing
    } else if (cp865 && cp865_agrees(code)) {
      out.push_back(cp865->glyphs[code]);
    } else if ((it = font.by_char.find(alias_of(u))) != font.by_char.end()) {
      out.push_back(font.glyphs[it->second]);
    } else {
      missing += ' ';
      missing += std::to_string(code);
    }
  }
  if (!missing.empty()) throw std::runtime_error(path + ": no glyph for codes" + missing);
  return out;
}

void write_table(std::ofstream& out, const char* name, const std::vector<Bytes>& glyphs) {
  const std::size_t h = glyphs.front().size();
  out << "const std::array<std::array<std::uint8_t, " << h << ">, 256> " << name << " = {{\n";
  for (std::size_t code = 0; code < glyphs.size(); ++code) {
    out << "    {{";
    for (std::size_t r = 0; r < h; ++r) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", glyphs[code][r]);
      out << (r ? ", " : "") << hex;
    }
    out << "}},  // " << code << "\n";
  }
  out << "}};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp FONT_8x16 FONT_8x8 [FONT_8x8_CP865]\n", argv[0]);
    return 2;
  }
  try {
    const auto tall = cp437_glyphs(read_psf(argv[2]), nullptr, 16, argv[2]);
    const Font small_font = read_psf(argv[3]);
    const Font cp865 = argc == 5 ? read_psf(argv[4]) : Font{};
    const auto small = cp437_glyphs(small_font, argc == 5 ? &cp865 : nullptr, 8, argv[3]);
    std::ofstream out(argv[1]);
    out << "// Made at build time by kestrav_glyph_maker from Debian's console fonts.\n"
        << "#include \"fonts/cp437_glyphs.h\"\n\nnamespace kv {\n\n";
    write_table(out, "kGlyphs8x16", tall);
    write_table(out, "kGlyphs8x8", small);
    out << "}  // namespace kv\n";
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrav_glyph_maker: %s\n", e.what());
    return 1;
  }
  return 0;
}
