#pragma once

namespace kv {

// The enemy's motion as a watching player has learnt it, run forward frame by frame
// by the rules every player sees: it weaves at a steady speed, turns at the screen's
// edges and climbs a little after each turn, and otherwise creeps up (or down) at a
// steady rate, never leaving its area.
struct EnemyCourse {
  float x = 0, y = 0;       // top-left corner
  float kind = 0;           // 0 the small look, 1 the large one
  float speed = 0;          // sideways pixels per frame
  float dir = 1;            // -1 to the left, 1 to the right
  float drift = 0;          // downward pixels per frame outside climbs
  float climb_rate = 0.3f;  // upward pixels per frame while climbing
  float climb_left = 0;     // pixels of climbing still to come

  // One frame ahead.
  void step();
  // True when a player shot whose centre is at (shot_x, shot_y) strikes it.
  bool hit_by(float shot_x, float shot_y) const;
  // The middle of its hit zone's columns.
  float centre_x() const { return x + 12 + 4 * kind; }
  // The zone's rows.
  float zone_top() const { return y; }
  float zone_bottom() const { return y + 10 + 14 * kind; }
};

// A climb after each turn covers this many pixels.
inline constexpr float kClimbAfterTurn = 10;
// Where the enemy turns.
inline constexpr float kTurnLeftEdge = 2, kTurnRightEdge = 604;

// The frames until a player shot at (shot_x, shot_y) flying up 5 pixels a frame
// strikes the enemy on this course; 0 when it leaves the screen first.
int frames_to_strike(EnemyCourse course, float shot_x, float shot_y);

// Where a shot fired now from height `shot_y` meets the enemy: the middle of the hit
// zone's columns in the first frame the shot is among its rows.
float meeting_x(EnemyCourse course, float shot_y);

}  // namespace kv
