#include "tools/pilot/play_moves.h"

#include <cmath>

#include "platform/rounding.h"
#include "tools/pilot/enemy_shot_threat.h"
#include "tools/pilot/heart_chase.h"

namespace kv {
namespace {

// A shot is only fired when shots this far to either side would strike too.
constexpr float kAimMargin = 4;
// The red of a struck enemy; the middle of either look is never drawn in it.
constexpr int kFlashColour = 12;

bool enemy_flashing(const GameState& s, const Screen& screen) {
  const float k = s.enemy_kind;
  return screen.read_point(s.enemy_x + 14 + 2 * k, s.enemy_y + 7 + 5 * k) == kFlashColour;
}

// True when a shot already on its way will strike the enemy.
bool shot_on_its_way(const GameState& s, const EnemyCourse& course) {
  for (int i = 1; i <= kShotSlots; ++i) {
    const ShotSlot& shot = s.shot_table[i];
    if (shot.y > 0 && frames_to_strike(course, shot.x, shot.y) > 0) return true;
  }
  return false;
}

bool lined_up(const GameState& s, const EnemyCourse& course) {
  const float x = round_even(s.ship_x);
  const float y = round_even(s.ship_y);
  for (const float off : {-kAimMargin, 0.0f, kAimMargin})
    if (frames_to_strike(course, x + off, y) == 0) return false;
  return true;
}

// The move the hunt wants, before the enemy's shot is thought of.
Move hunt(const GameState& s, const Screen& screen, const EnemyWatch& watch) {
  const std::optional<EnemyCourse> course = watch.course();
  if (!course) return move_toward(s.ship_x, s.enemy_x + 12 + 4 * s.enemy_kind);
  const bool shooting = !enemy_flashing(s, screen) && !shot_on_its_way(s, *course);
  if (shooting && lined_up(s, *course)) return Move::fire;
  return move_toward(s.ship_x, meeting_x(*course, round_even(s.ship_y)));
}

bool safe(const GameState& s, Move move) {
  return escapes_enemy_shot(s, ship_after(s.ship_x, move));
}

}  // namespace

Move play_move(const GameState& s, const Screen& screen, const EnemyWatch& watch) {
  Move want = hunt(s, screen, watch);
  if (const std::optional<float> spot = heart_spot(s)) {
    const Move to_heart = move_toward(s.ship_x, *spot);
    if (to_heart != Move::none || want != Move::fire) want = to_heart;
  }
  if (safe(s, want)) return want;
  for (const Move other : {Move::none, Move::left, Move::right})
    if (safe(s, other)) return other;
  // No way out in time: the longer way round is no better than standing.
  return s.enemy_shot_x < s.ship_x ? Move::right : Move::left;
}

}  // namespace kv
