#include "enemy/enemy_sprites.h"

namespace kv {
namespace {

// Look A: a blue hull with a yellow core, ringed by two dashed red outlines.
void draw_look_a(Screen& screen, float x, float y) {
  screen.fill_box(x - 13.0f, y - 6.0f, x + 13.0f, y + 6.0f, 1.0f);
  screen.fill_box(x - 8.0f, y - 3.0f, x + 8.0f, y + 3.0f, 14.0f);
  screen.draw_box(x - 13.0f, y - 6.0f, x + 13.0f, y + 6.0f, 4.0f, 10101);
  screen.draw_box(x - 14.0f, y - 7.0f, x + 14.0f, y + 7.0f, 4.0f, 11111);
}

// Look B: a green plate scratched by six dashed black outlines, five coloured
// ellipses inside each other and a small blue square at the centre.
void draw_look_b(Screen& screen, float x, float y) {
  screen.fill_box(x - 16.0f, y - 12.0f, x + 16.0f, y + 12.0f, 2.0f);

  struct Outline {
    float dx, dy;
    int style;
  };
  constexpr Outline outlines[] = {{16, 12, 5674}, {15, 11, 7456}, {14, 10, 4379},
                                  {13, 9, 21219}, {12, 8, 21219}, {11, 7, 21219}};
  for (const Outline& o : outlines) {
    screen.draw_box(x - o.dx, y - o.dy, x + o.dx, y + o.dy, 0.0f, o.style);
  }

  struct Ellipse {
    float radius, colour, ratio_256;
  };
  constexpr Ellipse ellipses[] = {
      {15, 13, 154}, {13, 12, 128}, {11, 11, 102}, {9, 10, 77}, {7, 9, 51}};
  for (const Ellipse& e : ellipses) {
    screen.draw_circle(x, y, e.radius, e.colour, e.ratio_256 / 256.0f);
  }

  screen.draw_box(x - 2.0f, y - 2.0f, x + 2.0f, y + 2.0f, 1.0f);
}

}  // namespace

void build_enemy_sprites(Game& g) {
  GameState& s = g.s;
  Screen& screen = g.p.screen;
  s.enemy_x = 50.0f;
  s.enemy_y = 50.0f;
  const float x = s.enemy_x;
  const float y = s.enemy_y;

  // The screen has just been cleared by the play set-up.
  draw_look_a(screen, x, y);
  screen.capture_sprite(x - 14.0f, y - 7.0f, x + 14.0f, y + 7.0f, s.enemy_sprite_a);
  s.enemy_sprites_ready = 1.0f;
  screen.clear_screen();

  draw_look_b(screen, x, y);
  screen.capture_sprite(x - 16.0f, y - 12.0f, x + 16.0f, y + 12.0f, s.enemy_sprite_b);
  screen.clear_screen();
}

}  // namespace kv
