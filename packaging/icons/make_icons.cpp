// make_icons: the game's icon in the sizes of the desktop's icon theme, drawn by the game
// itself. Writes DIR/NxN/apps/NAME.png for every size N given; with --sheet, one picture
// of the icon at those sizes on a light and a dark panel, and enlarged four times; with
// --ico, a Windows icon file holding the icon at those sizes (up to 256); with --source,
// the C++ source of the window's icon at the one size given (core/run/window_icon.h).
//   make_icons DIR NAME SIZE...
//   make_icons --sheet FILE.png SIZE...
//   make_icons --ico FILE.ico SIZE...
//   make_icons --source FILE.cpp SIZE
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "packaging/icons/ico_file.h"
#include "packaging/icons/icon_picture.h"
#include "packaging/icons/icon_sheet.h"
#include "platform/headless/png_writer.h"

namespace {

bool read_size(std::string_view text, int& size) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  return error == std::errc() && end == text.data() + text.size() && size > 0 && size <= 1024;
}

// 0 when the file was written, else 1 with the reason on stderr.
int written(const std::string& why) {
  if (why.empty()) return 0;
  std::fprintf(stderr, "make_icons: %s\n", why.c_str());
  return 1;
}

// 0 when the icon file was written whole, else 1 with the reason on stderr.
int write_ico(const std::vector<int>& sizes, const std::filesystem::path& path) {
  std::vector<kv::RgbaPicture> icons;
  for (const int size : sizes) icons.push_back(kv::draw_icon(size));
  const std::vector<std::uint8_t> bytes = kv::ico_file(icons);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  return written(out ? "" : "cannot write " + path.string());
}

// 0 when the source of the window's icon at `size` was written whole, else 1 with the
// reason on stderr.
int write_source(int size, const std::filesystem::path& path) {
  const kv::RgbaPicture icon = kv::draw_icon(size);
  std::ofstream out(path, std::ios::trunc);
  out << "// Drawn by make_icons when the game was built: the window's icon.\n"
         "#include \"core/run/window_icon.h\"\n\nnamespace kv {\n\n"
         "const RgbaPicture& window_icon() {\n  static const RgbaPicture kIcon{"
      << icon.width << ", " << icon.height << ", {";
  for (std::size_t i = 0; i < icon.rgba.size(); ++i)
    out << (i % 16 == 0 ? "\n    " : " ") << static_cast<int>(icon.rgba[i]) << ",";
  out << "\n  }};\n  return kIcon;\n}\n\n}  // namespace kv\n";
  out.close();
  return written(out ? "" : "cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc >= 2 ? argv[1] : "";
  if (argc < 4) {
    std::fputs(
        "usage: make_icons DIR NAME SIZE...\n       make_icons --sheet FILE.png SIZE...\n"
        "       make_icons --ico FILE.ico SIZE...\n       make_icons --source FILE.cpp SIZE\n",
        stderr);
    return 2;
  }
  std::vector<int> sizes;
  for (int i = 3; i < argc; ++i) {
    int size = 0;
    if (!read_size(argv[i], size)) {
      std::fprintf(stderr, "make_icons: \"%s\" is no icon size (1 to 1024)\n", argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  const int most = mode == "--ico" ? 256 : 1024;
  for (const int size : sizes)
    if (size > most) {
      std::fprintf(stderr, "make_icons: a Windows icon is at most 256x256, not %d\n", size);
      return 2;
    }
  if (mode == "--ico") return write_ico(sizes, argv[2]);
  if (mode == "--source") {
    if (sizes.size() != 1) {
      std::fputs("make_icons: --source takes one size\n", stderr);
      return 2;
    }
    return write_source(sizes.front(), argv[2]);
  }
  if (mode == "--sheet") {
    const kv::RgbaPicture picture = kv::draw_icon_sheet(sizes, 4);
    return written(kv::write_rgba_png(picture.width, picture.height, picture.rgba, argv[2]));
  }
  const std::filesystem::path dir = argv[1];
  const std::string name = argv[2];
  for (const int size : sizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = dir / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const kv::RgbaPicture icon = kv::draw_icon(size);
    const int status =
        written(kv::write_rgba_png(icon.width, icon.height, icon.rgba, folder / (name + ".png")));
    if (status != 0) return status;
  }
  return 0;
}
