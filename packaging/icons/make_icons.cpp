// make_icons: the game's icon in the sizes of the desktop's icon theme, drawn by the game
// itself. Writes DIR/NxN/apps/NAME.png for every size N given.
//   make_icons DIR NAME SIZE...
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "packaging/icons/icon_picture.h"
#include "packaging/icons/picture_scale.h"
#include "platform/headless/png_writer.h"

namespace {

bool read_size(std::string_view text, int& size) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  return error == std::errc() && end == text.data() + text.size() && size > 0 && size <= 1024;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: make_icons DIR NAME SIZE...\n", stderr);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const std::string name = argv[2];
  const kv::RgbaPicture icon = kv::draw_icon_picture();
  for (int i = 3; i < argc; ++i) {
    int size = 0;
    if (!read_size(argv[i], size)) {
      std::fprintf(stderr, "make_icons: \"%s\" is no icon size (1 to 1024)\n", argv[i]);
      return 2;
    }
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = dir / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const kv::RgbaPicture scaled = kv::scale_picture(icon, size, size);
    const std::string why =
        kv::write_rgba_png(scaled.width, scaled.height, scaled.rgba, folder / (name + ".png"));
    if (!why.empty()) {
      std::fprintf(stderr, "make_icons: %s\n", why.c_str());
      return 1;
    }
  }
  return 0;
}
