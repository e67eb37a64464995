#include "tools/pilot/enemy_watch.h"

#include <cmath>

namespace kv {
namespace {

// Farther than the enemy moves in a frame: a new enemy, or one knocked aside.
constexpr float kJumpX = 8, kJumpY = 12;
// How much quicker every part of the enemy's motion is while a player shot flies.
constexpr float kQuickening = 0.03f;
constexpr float kTop = 15, kBottom = 420;

}  // namespace

int shots_seen(const GameState& s) {
  int n = 0;
  for (int i = 1; i <= kShotSlots; ++i) n += s.shot_table[i].y > 0 ? 1 : 0;
  return n;
}

void EnemyWatch::see(const GameState& s) {
  const float dx = s.enemy_x - course_.x;
  const float dy = s.enemy_y - course_.y;
  if (seen_ && dx == 0 && dy == 0 && s.enemy_kind == course_.kind) return;
  const bool jumped =
      !seen_ || s.enemy_kind != course_.kind || std::fabs(dx) > kJumpX || std::fabs(dy) > kJumpY;
  course_.x = s.enemy_x;
  course_.y = s.enemy_y;
  course_.kind = s.enemy_kind;
  seen_ = true;
  if (jumped) {
    moving_ = false;
    course_.climb_left = 0;
    return;
  }
  learn(dx, dy, shots_seen(s) > 0);
}

// Every rate is kept as it runs while a shot flies.
void EnemyWatch::learn(float dx, float dy, bool shots_flying) {
  const float quicken = shots_flying ? 0.0f : kQuickening;
  const bool pinned = course_.y <= kTop || course_.y >= kBottom;
  const bool turned = course_.x < kTurnLeftEdge || course_.x > kTurnRightEdge;
  if (turned) {
    // It turns after its step and climbs in the same frame.
    course_.dir = course_.x < kTurnLeftEdge ? 1.0f : -1.0f;
    if (!pinned) course_.climb_rate = -dy + quicken;
    course_.climb_left = kClimbAfterTurn - course_.climb_rate;
  } else {
    course_.speed = std::fabs(dx) + quicken;
    course_.dir = dx < 0 ? -1.0f : 1.0f;
    if (course_.climb_left > 0) {
      if (!pinned) course_.climb_rate = -dy + quicken;
      course_.climb_left -= course_.climb_rate;
    } else if (!pinned) {
      course_.drift = dy + quicken;
    }
    moving_ = true;
  }
}

std::optional<EnemyCourse> EnemyWatch::course() const {
  if (!moving_) return std::nullopt;
  return course_;
}

}  // namespace kv
