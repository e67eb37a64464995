#include "core/play_setup.h"

#include <array>
#include <string_view>

#include "enemy/enemy_ship.h"
#include "screen_text/status_line.h"
#include "weapons/starfield.h"

namespace kv {
namespace {

// The heart as the program keeps it: one row of lit (1) and dark (0) cells per line,
// top to bottom.
constexpr std::array<std::string_view, 8> kHeartRows = {
    "0,1,1,0,1,1,0", "1,1,1,1,1,1,1", "1,1,1,1,1,1,1", "1,1,1,1,1,1,1",
    "1,1,1,1,1,1,1", "0,1,1,1,1,1,0", "0,0,1,1,1,0,0", "0,0,0,1,0,0,0",
};

// Reads the heart rows into the bitmap, each cell becoming the colour 12 or 0.
void read_heart_rows(GameState& s) {
  for (std::size_t y = 0; y < kHeartRows.size(); ++y) {
    std::size_t x = 0;
    for (const char c : kHeartRows[y]) {
      if (c == ',') continue;
      s.heart_bitmap[x][y] = static_cast<float>(c - '0') * 12.0f;
      ++x;
    }
  }
}

// The ship drawn with its reference point at (50, 50), then captured.
void build_ship_sprite(Game& g) {
  Screen& screen = g.p.screen;
  clamp_and_retry(g, [&] { return screen.fill_box(48, 50, 52, 30, 14); });
  clamp_and_retry(g, [&] { return screen.draw_line(50, 47, 50, 30, 0); });
  clamp_and_retry(g, [&] { return screen.draw_line(35, 49, 65, 49, 14); });
  clamp_and_retry(g, [&] { return screen.capture_sprite(35, 30, 65, 50, g.s.ship_sprite); });
}

// The heart plotted cell by cell and captured, then the blank rectangle that erases it.
void build_heart_sprites(Game& g) {
  GameState& s = g.s;
  Screen& screen = g.p.screen;
  read_heart_rows(s);
  for (int y = 0; y <= 7; ++y) {
    for (int x = 0; x <= 6; ++x) {
      const float colour = s.heart_bitmap[x][y];
      clamp_and_retry(g, [&] {
        return screen.plot_point(static_cast<float>(x), static_cast<float>(y), colour);
      });
    }
  }
  clamp_and_retry(g, [&] { return screen.capture_sprite(0, 0, 6, 7, s.heart_sprite); });
  screen.clear_screen();
  clamp_and_retry(g, [&] { return screen.capture_sprite(0, 0, 6, 7, s.heart_eraser); });
}

}  // namespace

void setup_play_screen(Game& g) {
  GameState& s = g.s;
  Screen& screen = g.p.screen;
  clamp_and_retry(g, [&] { return screen.set_screen_mode(12); });
  s.ship_x = 50;
  s.ship_y = 50;
  screen.clear_screen();
  build_ship_sprite(g);
  screen.clear_screen();
  spawn_enemy(g);
  s.ship_x = 10;
  s.ship_y = 480;
  init_stars(g);
  s.weapon_type = 6;
  screen.clear_screen();
  build_heart_sprites(g);
  draw_status_line(g);
  clamp_and_retry(g, [&] { return screen.set_palette(8, kBeamColour); });
  s.scroll_speed = 1;
}

}  // namespace kv
