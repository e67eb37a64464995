#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/display.h"

namespace kv {

inline constexpr int kShotSlots = 92;
inline constexpr int kStars = 50;
inline constexpr int kBonusEnemies = 20;

// One player shot: its centre. Free when y <= 0.
struct ShotSlot {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

struct StarRecord {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t speed = 0;
};

// Every value the game keeps from one operation to the next. All zero at program
// start (`GameState{}` is also the death screen's reset); the start-up sequence sets
// the first values. Numbers are 32-bit floats, as the game computes with them.
// The tables are numbered from 1 as the game numbers them; entry 0 is unused.
struct GameState {
  // Ship, controls and input
  float ship_x = 0, ship_y = 0;
  float prev_ship_x = 0, prev_ship_y = 0;
  float scroll_speed = 0, prev_scroll_speed = 0;
  float weapon_type = 0, prev_weapon_type = 0;
  std::string last_key;

  // Energy, counters and score
  float energy = 0;
  float shots_fired = 0;
  float shots_in_flight = 0;
  float level_hits = 0;
  float banked_hits = 0;
  float score = 0;

  // Levels and progression
  float level = 0;
  float levels_in_cycle = 0;
  float bonus_cycle_base = 0;
  float boss_active = 0;
  float boss_energy = 0;

  // Enemy and enemy fire
  float enemy_x = 0, enemy_y = 0;
  float enemy_kind = 0;
  float enemy_dir = 0;
  float enemy_speed = 0;
  float enemy_rise = 0;
  float enemy_speed_bonus = 0;
  float enemy_climb = 0;
  float enemy_drift = 0;
  float enemy_sprites_ready = 0;
  float enemy_fire_timer = 0;
  float enemy_shot_active = 0;
  float enemy_shot_x = 0, enemy_shot_y = 0;
  float enemy_fire_boost = 0;
  float enemy_fire_reload = 0;

  // Falling heart
  float heart_x = 0, heart_y = 0;
  float heart_falling = 0;
  float heart_sway = 0;
  float heart_sway_step = 0;
  float heart_due_time = 0;
  float heart_announced = 0;

  // Weapons and cheat switches
  float laser_state = 0;
  float cheat_mode = 0;
  float always_hit_laser = 0;
  float deathray = 0;

  // Save and load
  std::string player_name;
  std::string save_path;

  // Shared scratch values
  float loop_index = 0;
  float colour_step = 0;
  float death_pulses = 0;

  // Values kept from one call of an operation to the next
  float fire_slot = 0;
  std::array<float, 4> laser_rect{};
  float reenergize_roll = 0;
  float bonus_start_time = 0;
  std::int16_t bonus_time_left = 0;
  float beam_x1 = 0, beam_y1 = 0, beam_x2 = 0, beam_y2 = 0;

  // Tables
  std::array<ShotSlot, kShotSlots + 1> shot_table{};
  std::array<StarRecord, kStars + 1> star_table{};
  std::array<float, 31> bonus_enemy_x{};
  std::array<float, 31> bonus_enemy_y{};
  std::array<std::array<float, 8>, 7> heart_bitmap{};  // [x 0..6][y 0..7]

  // Sprites
  Sprite ship_sprite;
  Sprite heart_sprite;
  Sprite heart_eraser;
  Sprite enemy_sprite_a;
  Sprite enemy_sprite_b;
};

}  // namespace kv
