/*
 * Runs a copy of the enemy's course and a climbing shot forward together, frame by frame, to
 * predict whether, when and at which column they meet.
 */
#include "tools/pilot/enemy_course.h"

#include <algorithm>

namespace kv {
namespace {

// A player shot climbs this far a frame.
constexpr float kShotStep = 5;
// The enemy's area.
constexpr float kLeftmost = 1, kRightmost = 605, kTop = 15, kBottom = 420;

}  // namespace

void EnemyCourse::step() {
  x += dir * speed;
  // Turns are tested before the clamp below, and the climb starts in the same frame: 10 pixels at
  // 0.3 a frame take 34 frames.
  if (x < kTurnLeftEdge) {
    dir = 1;
    climb_left = kClimbAfterTurn;
  }
  if (x > kTurnRightEdge) {
    dir = -1;
    climb_left = kClimbAfterTurn;
  }
  if (climb_left > 0) {
    climb_left -= climb_rate;
    y -= climb_rate;
  } else {
    y += drift;
  }
  x = std::clamp(x, kLeftmost, kRightmost);
  y = std::clamp(y, kTop, kBottom);
}

bool EnemyCourse::hit_by(float shot_x, float shot_y) const {
  return x <= shot_x && shot_x <= x + 24 + 8 * kind && zone_top() <= shot_y &&
         shot_y <= zone_bottom();
}

int frames_to_strike(EnemyCourse course, float shot_x, float shot_y) {
  for (int n = 1; shot_y - kShotStep > 0; ++n) {
    course.step();
    shot_y -= kShotStep;
    if (course.hit_by(shot_x, shot_y)) return n;
  }
  return 0;
}

float meeting_x(EnemyCourse course, float shot_y) {
  // Only the zone's bottom is tested, so a shot already above the enemy returns after one frame.
  while (shot_y - kShotStep > 0) {
    course.step();
    shot_y -= kShotStep;
    if (shot_y <= course.zone_bottom()) return course.centre_x();
  }
  return course.centre_x();
}

}  // namespace kv
