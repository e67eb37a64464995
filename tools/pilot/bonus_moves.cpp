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

// A shot at (x, y) meets an enemy at (ex, ey) at a pass where both lie within these
// bounds; the box widens with the level, as the shots do.
bool across(const GameState& s, float x, float ex) {
  const float half = 1.5f * s.level;
  return x + half >= ex && x - (half + 24) <= ex;
}
bool level_with(int y, float ey) {
  return y + 15 >= ey && y - 10 <= ey;
}

// The enemy a bonus shot at (x, y) will take of those standing; 0 for none.
int target_of(const GameState& s, const Standing& standing, float x, int y) {
  for (y -= kShotStep; y > 0; y -= kShotStep) {
    for (int e = 1; e <= kBonusEnemies; ++e) {
      if (standing[e] && across(s, x, s.bonus_enemy_x[e]) && level_with(y, s.bonus_enemy_y[e]))
        return e;
    }
  }
  return 0;
}

// The standing enemies that some pass of a shot fired from height y comes level with:
// whether a shot takes one then depends on its column alone.
Standing in_reach(const GameState& s, const Standing& standing, int y) {
  Standing reach{};
  for (int e = 1; e <= kBonusEnemies; ++e)
    for (int at = y - kShotStep; standing[e] && !reach[e] && at > 0; at -= kShotStep)
      reach[e] = level_with(at, s.bonus_enemy_y[e]);
  return reach;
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
  const Standing in_path = in_reach(s, untaken(s), static_cast<int>(round_even(s.ship_y)));
  const auto strikes_from = [&](float x) {
    const float column = static_cast<float>(round_even(x));
    for (int e = 1; e <= kBonusEnemies; ++e)
      if (in_path[e] && across(s, column, s.bonus_enemy_x[e])) return true;
    return false;
  };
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
