#include "packaging/icons/icon_picture.h"

#include "core/game.h"
#include "core/play_setup.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/screen_rgb.h"

namespace kv {
namespace {

constexpr int kSide = 48;
// Where the sprites' top-left corners go on the square.
constexpr float kEnemyX = 9, kEnemyY = 4;
constexpr float kShipX = 8, kShipY = 26;

}  // namespace

RgbaPicture draw_icon_picture() {
  HeadlessBackend backend;
  Platform platform(backend);
  Game game(platform);
  setup_play_screen(game);

  Screen& screen = platform.screen;
  screen.clear_screen();
  screen.put_sprite(kEnemyX, kEnemyY, game.s.enemy_sprite_a);
  screen.put_sprite(kShipX, kShipY, game.s.ship_sprite);

  const std::vector<std::uint8_t> rgb = screen_rgb(screen);
  RgbaPicture icon{kSide, kSide, {}};
  icon.rgba.reserve(static_cast<std::size_t>(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * screen.width() + x) * 3;
      icon.rgba.insert(icon.rgba.end(), rgb.begin() + at, rgb.begin() + at + 3);
      icon.rgba.push_back(screen.pixel(x, y) == 0 ? 0 : 255);
    }
  }
  return icon;
}

}  // namespace kv
