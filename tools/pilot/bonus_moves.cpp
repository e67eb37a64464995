#include "tools/pilot/bonus_moves.h"

#include <algorithm>
#include <array>

#include "platform/rounding.h"

namespace kv {
namespace {

// Bonus shots climb 25 pixels a pass; the ship stays within 20..620 and moves 10.
constexpr int kBonusSlots = 20;
constexpr int kShotStep = 25;
constexpr float kLeftmost = 20, kRightmost = 620, kStep = 10;

using Standing = std::array<bool, kBonusEnemies + 1>;

// The enemy a bonus shot at (x, y) will take of those standing; 0 for none. The box
// widens with the level, as the shots do.
int target_of(const GameState& s, const Standing& standing, float x, int y) {
  const float half = 1.5f * s.level;
  for (y -= kShotStep; y > 0; y -= kShotStep) {
    for (int e = 1; e <= kBonusEnemies; ++e) {
      if (!standing[e]) continue;
      const float ex = s.bonus_enemy_x[e], ey = s.bonus_enemy_y[e];
      if (x + half >= ex && y + 15 >= ey && x - (half + 24) <= ex && y - 10 <= ey) return e;
    }
  }
  return 0;
}

// The enemies still standing once the shots in flight have taken theirs.
Standing untaken(const GameState& s) {
  Standing standing{};
  for (int e = 1; e <= kBonusEnemies; ++e) standing[e] = s.bonus_enemy_y[e] > 0;
  for (int i = 1; i <= kBonusSlots; ++i) {
    const ShotSlot& shot = s.shot_table[i];
    if (shot.y <= 0) continue;
    if (const int e = target_of(s, standing, shot.x, shot.y)) standing[e] = false;
  }
  return standing;
}

}  // namespace

Move bonus_move(const GameState& s) {
  const Standing standing = untaken(s);
  const int y = static_cast<int>(round_even(s.ship_y));
  const auto strikes_from = [&](float x) { return target_of(s, standing, round_even(x), y) != 0; };
  if (strikes_from(s.ship_x)) return Move::fire;
  // The nearest place first; the ship stops at the edges of its range.
  for (float reach = kStep; reach <= kRightmost - kLeftmost + kStep; reach += kStep) {
    const float left = std::max(s.ship_x - reach, kLeftmost);
    const float right = std::min(s.ship_x + reach, kRightmost);
    if (left < s.ship_x && strikes_from(left)) return Move::left;
    if (right > s.ship_x && strikes_from(right)) return Move::right;
  }
  return Move::none;
}

}  // namespace kv
