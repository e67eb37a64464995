#include "packaging/icons/icon_picture.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/run/game_run.h"
#include "core/run/recorded_play.h"
#include "packaging/icons/picture_scale.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/screen_rgb.h"

namespace kv {
namespace {

// The shapes' rectangle, and where the sprites' top-left corners go in it.
constexpr int kShapesWidth = 31, kShapesHeight = 37;
constexpr float kEnemyX = 1, kEnemyY = 0;
constexpr float kShipX = 0, kShipY = 16;

constexpr std::uint8_t kRim[] = {170, 170, 170};  // the game's light grey

// When the instructions question is answered, and a moment of play by which the play
// screen is up and its sprites captured.
constexpr double kAnswerAt = 0.1;
constexpr double kShapesCapturedBy = 1.0;

// Whether (x, y) lies in the square of side `size` whose corners are rounded with
// radius `r`, `inset` pixels in from its edges.
bool in_rounded_square(int x, int y, int size, double r, int inset) {
  const double lo = inset + r, hi = size - 1 - inset - r;
  const double dx = std::max({lo - x, x - hi, 0.0}), dy = std::max({lo - y, y - hi, 0.0});
  return x >= inset && y >= inset && x < size - inset && y < size - inset &&
         dx * dx + dy * dy <= r * r + 0.5;
}

// The sprites of the ship and the enemy's first look, as a game played on the headless
// machine has them once its play screen is up, and that screen with its palette.
struct Shapes {
  Sprite enemy, ship;
  Screen screen;
};

Shapes play_shapes() {
  HeadlessOptions options;
  options.keys = {ScriptedKey(kAnswerAt, "n")};  // no instructions: straight to play
  options.until_s = kShapesCapturedBy;
  options.keep_sound_log = false;
  HeadlessBackend backend(options);
  RecordedPlay unrecorded;
  Shapes shapes;
  RunHooks hooks;
  hooks.game_ended = [&shapes](const Game& game) {
    shapes = {game.s.enemy_sprite_a, game.s.ship_sprite, game.p.screen};
  };
  run_game(backend, unrecorded, hooks);
  return shapes;
}

}  // namespace

RgbaPicture draw_icon_shapes() {
  Shapes played = play_shapes();
  Screen& screen = played.screen;
  screen.clear_screen();
  screen.put_sprite(kEnemyX, kEnemyY, played.enemy);
  screen.put_sprite(kShipX, kShipY, played.ship);

  const std::vector<std::uint8_t> rgb = screen_rgb(screen);
  RgbaPicture shapes{kShapesWidth, kShapesHeight, {}};
  shapes.rgba.reserve(static_cast<std::size_t>(kShapesWidth) * kShapesHeight * 4);
  for (int y = 0; y < kShapesHeight; ++y) {
    for (int x = 0; x < kShapesWidth; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * screen.width() + x) * 3;
      shapes.rgba.insert(shapes.rgba.end(), rgb.begin() + at, rgb.begin() + at + 3);
      shapes.rgba.push_back(screen.pixel(x, y) == 0 ? 0 : 255);
    }
  }
  return shapes;
}

void lay_over(RgbaPicture& under, const RgbaPicture& over, int x, int y) {
  for (int oy = 0; oy < over.height; ++oy) {
    for (int ox = 0; ox < over.width; ++ox) {
      const std::uint8_t* from = &over.rgba[(static_cast<std::size_t>(oy) * over.width + ox) * 4];
      std::uint8_t* to = &under.rgba[(static_cast<std::size_t>(y + oy) * under.width + x + ox) * 4];
      for (int c = 0; c < 3; ++c)
        to[c] =
            static_cast<std::uint8_t>((from[c] * from[3] + to[c] * (255 - from[3]) + 127) / 255);
    }
  }
}

RgbaPicture draw_icon(int size) {
  const int rim = std::max(1, static_cast<int>(std::lround(size / 32.0)));
  const double corner = size / 8.0;
  RgbaPicture icon{size, size,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      std::uint8_t* px = &icon.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      if (!in_rounded_square(x, y, size, corner, 0)) continue;
      const bool inside = in_rounded_square(x, y, size, std::max(0.0, corner - rim), rim);
      for (int c = 0; c < 3; ++c) px[c] = inside ? 0 : kRim[c];
      px[3] = 255;
    }
  }

  // The shapes fill the square within the rim and a black border as wide. Below 48
  // pixels they are widened to its full width (by a sixth), where every column counts.
  const int room = size - 4 * rim;
  const int height = room;
  const int width =
      size < 48 ? room : static_cast<int>(std::lround(room * double(kShapesWidth) / kShapesHeight));
  const RgbaPicture shapes = draw_icon_shapes();
  const RgbaPicture fitted = height < kShapesHeight ? shrink_keeping_lines(shapes, width, height)
                                                    : scale_picture(shapes, width, height);
  lay_over(icon, fitted, (size - width) / 2, (size - height) / 2);
  return icon;
}

}  // namespace kv
