#include "core/title.h"

#include <array>
#include <cmath>
#include <string_view>

#include "enemy/enemy_ship.h"
#include "screen_text/text_effects.h"

namespace kv {
namespace {

struct InstructionLine {
  float row;
  std::string_view text;
};

// "\x03" is the heart of the character set.
constexpr std::array<InstructionLine, 7> kInstructions = {{
    {9, "Use left and right arrows to move."},
    {10, "Use the space bar to shoot."},
    {11, "The \x03's give you 3 more energy."},
    {12, "Use 'l' to load and 's' to save"},
    {13, "Just press 'q' to quit."},
    {14, "If you get hit, you lose 1 energy."},
    {15, "Every 5 levels you go to a bonus level."},
}};

void palette(Game& g, float attribute, float colour) {
  clamp_and_retry(g, [&] { return g.p.screen.set_palette(attribute, colour); });
}

// Holds the title still: each step puts a blank at the top-left corner and costs one
// pause step.
void title_pause(Game& g, int steps) {
  for (int i = 0; i < steps; ++i) {
    clamp_and_retry(g, [&] { return g.p.text.locate_text(1, 1); });
    g.p.text.print_line(" ");
    g.p.timing.busy_pause(1);
  }
}

// One level of the pulse: true when a key ends it here.
bool pulse_level(Game& g, float level) {
  GameState& s = g.s;
  s.loop_index = level;
  s.last_key = g.p.keyboard.poll_key();
  if (!s.last_key.empty()) return true;
  palette(g, 255, level * 256.0f + 63.0f);  // red 63, green rising with the level
  g.p.timing.busy_pause(1000);
  return false;
}

// The title swings from red to yellow and back until a key is pressed.
void colour_pulse(Game& g) {
  const KeyWaitScope waiting(g.p.keys, KeyWait::any_key);
  for (;;) {
    for (int level = 0; level <= 63; ++level) {
      if (pulse_level(g, static_cast<float>(level))) return;
    }
    for (int level = 63; level >= 0; --level) {
      if (pulse_level(g, static_cast<float>(level))) return;
    }
  }
}

float at_least_one(float v) {
  return v < 1.0f ? 1.0f : v;
}

// Applies the fade-out's palette writes, which run without any pause.
void fade_out(Game& g) {
  for (const FadeStep& step : title_fade(g.s.loop_index)) {
    palette(g, 255, step.title);
    g.s.colour_step = step.colour_step;
    palette(g, 15, step.white);
    if (step.grey) palette(g, 7, *step.grey);
  }
}

}  // namespace

// The title goes toward dark red from where the pulse left it; the white and grey
// texts dim with it.
std::array<FadeStep, 63> title_fade(float pulse_level) {
  std::array<FadeStep, 63> steps{};
  float f = pulse_level;
  const float step = f / 63.0f;
  float r = 63;
  float g = 63;
  float b = 63;
  for (int k = 63; k >= 1; --k) {
    f -= step;
    if (f > 63.0f) f = 63.0f;
    if (f < 1.0f) f = 1.0f;
    f = std::floor(f);
    FadeStep& out = steps[static_cast<std::size_t>(63 - k)];
    out.title = f * 256.0f + static_cast<float>(k);
    r = at_least_one(r - 1.0f);
    g = at_least_one(g - 1.0f);
    b = at_least_one(b - 1.0f);
    out.colour_step = b;
    out.white = g * 256.0f + r + b * 65536.0f;
    if (r > 30.0f) out.grey = (r - 30.0f) + (g - 30.0f) * 256.0f + (b - 30.0f) * 65536.0f;
  }
  return steps;
}

void run_title(Game& g) {
  Platform& p = g.p;
  clamp_and_retry(g, [&] { return p.screen.set_screen_mode(13); });
  palette(g, 255, 63);
  reveal_text(p, "KESTRAVONDEL!", 8000, 7, 12, 255);
  title_pause(g, 10000);
  for (const InstructionLine& line : kInstructions) {
    reveal_text(p, line.text, 4000, line.row, 1, 7);
    title_pause(g, 4000);
  }
  reveal_text(p, "Press a key to begin!", 5000, 19, 9, 15);
  palette(g, 2, 65793);
  clamp_and_retry(g, [&] { return p.text.set_text_color(7); });
  colour_pulse(g);
  fade_out(g);
}

}  // namespace kv
