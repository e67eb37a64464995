#include "weapons/starfield.h"

#include <cmath>

#include "enemy/enemy_ship.h"
#include "platform/rounding.h"

namespace kv {
namespace {

constexpr int kStarColour = 15;

// A whole random number 0 .. n-1.
std::int16_t roll(Game& g, float n) {
  return to_int16(std::floor(g.p.random.random_unit() * n));
}

// A star that has left the field comes back at `y` in a new column with a new class.
void reenter(Game& g, StarRecord& star, std::int16_t y) {
  star.y = y;
  star.x = roll(g, 641);
  star.speed = static_cast<std::int16_t>(roll(g, 3) + 1);
}

// Stars move with the forward speed: one, one and a half or two times it by class,
// except at speed 1, where each class moves its own number of pixels.
float moved_y(const StarRecord& star, float v) {
  const float y = star.y;
  if (v == 1.0f) return y + static_cast<float>(star.speed);
  if (star.speed == 1) return y + v;
  if (star.speed == 2) return y + 1.5f * v;
  if (star.speed == 3) return y + 2.0f * v;
  return y;
}

}  // namespace

void init_stars(Game& g) {
  for (int k = 1; k <= kStars; ++k) {
    StarRecord& star = g.s.star_table[k];
    star.x = roll(g, 641);
    star.y = static_cast<std::int16_t>(roll(g, 465) + 16);
    star.speed = static_cast<std::int16_t>(roll(g, 2) + 1);
  }
}

void move_stars(Game& g) {
  Screen& screen = g.p.screen;
  const float v = g.s.scroll_speed;
  for (int k = 1; k <= kStars; ++k) {
    StarRecord& star = g.s.star_table[k];
    // Only a pixel still white is the star's own: anything drawn over it stays.
    if (screen.read_point(star.x, star.y) == kStarColour) {
      clamp_and_retry(g, [&] { return screen.plot_point(star.x, star.y, 0); });
    }
    star.y = to_int16(moved_y(star, v));
    if (star.y > 500) reenter(g, star, 16);
    if (star.y < 16) reenter(g, star, 479);
    if (screen.read_point(star.x, star.y) == 0) {
      clamp_and_retry(g, [&] { return screen.plot_point(star.x, star.y, kStarColour); });
    }
  }
}

}  // namespace kv
