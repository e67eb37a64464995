/*
 * Writes the game state as one JSON object, appending to a single string from top to bottom.
 * JsonWriter places the braces, commas and escapes; state_json walks the fields in a fixed order:
 * plain values first, then arrays, then sprite sizes. The state checksum hashes this exact text,
 * so a changed order, name or number format changes the checksum too.
 */
#include "core/state_dump.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace kv {

namespace {

class JsonWriter {
 public:
  void number(std::string_view name, double v) {
    key(name);
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(v)) {
      out_ += "null";
      return;
    }
    char buf[32];
    // Nine significant digits are enough to tell any two 32-bit floats apart.
    std::snprintf(buf, sizeof buf, "%.9g", v);
    out_ += buf;
  }
  void text(std::string_view name, std::string_view v) {
    key(name);
    quoted(v);
  }
  template <class T, class F>
  void list(std::string_view name, const T& items, std::size_t first, F each) {
    key(name);
    out_ += '[';
    // The comma test compares with `first`, not 0, so a list starting at 1 gets no leading comma.
    for (std::size_t i = first; i < items.size(); ++i) {
      if (i != first) out_ += ',';
      each(items[i]);
    }
    out_ += ']';
  }
  // Goes out unescaped and without a comma; the caller must supply valid JSON.
  void raw(std::string_view s) { out_ += s; }
  std::string finish() { return out_ + "\n}\n"; }

 private:
  void key(std::string_view name) {
    // The first key opens the object and each later one ends the member before it, so no comma is
    // left over at the close.
    out_ += first_ ? "{\n  " : ",\n  ";
    first_ = false;
    quoted(name);
    out_ += ": ";
  }
  void quoted(std::string_view v) {
    out_ += '"';
    // unsigned char keeps bytes from 0x80 up positive for the tests and for the four hex digits.
    for (unsigned char c : v) {
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += static_cast<char>(c);
      } else if (c < 0x20 || c >= 0x7f) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        out_ += buf;
      } else {
        out_ += static_cast<char>(c);
      }
    }
    out_ += '"';
  }
  std::string out_;
  bool first_ = true;
};

std::string number_string(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

}  // namespace

std::string state_json(const Game& g) {
  const GameState& s = g.s;
  JsonWriter w;
  w.number("frames", static_cast<double>(g.frames));
// The field's own spelling becomes its key, so renaming a field changes the dump.
#define KV_NUMBER(field) w.number(#field, s.field)
  KV_NUMBER(ship_x);
  KV_NUMBER(ship_y);
  KV_NUMBER(prev_ship_x);
  KV_NUMBER(prev_ship_y);
  KV_NUMBER(scroll_speed);
  KV_NUMBER(prev_scroll_speed);
  KV_NUMBER(weapon_type);
  KV_NUMBER(prev_weapon_type);
  w.text("last_key", s.last_key);
  KV_NUMBER(energy);
  KV_NUMBER(shots_fired);
  KV_NUMBER(shots_in_flight);
  KV_NUMBER(level_hits);
  KV_NUMBER(banked_hits);
  KV_NUMBER(score);
  KV_NUMBER(level);
  KV_NUMBER(levels_in_cycle);
  KV_NUMBER(bonus_cycle_base);
  KV_NUMBER(boss_active);
  KV_NUMBER(boss_energy);
  KV_NUMBER(enemy_x);
  KV_NUMBER(enemy_y);
  KV_NUMBER(enemy_kind);
  KV_NUMBER(enemy_dir);
  KV_NUMBER(enemy_speed);
  KV_NUMBER(enemy_rise);
  KV_NUMBER(enemy_speed_bonus);
  KV_NUMBER(enemy_climb);
  KV_NUMBER(enemy_drift);
  KV_NUMBER(enemy_sprites_ready);
  KV_NUMBER(enemy_fire_timer);
  KV_NUMBER(enemy_shot_active);
  KV_NUMBER(enemy_shot_x);
  KV_NUMBER(enemy_shot_y);
  KV_NUMBER(enemy_fire_boost);
  KV_NUMBER(enemy_fire_reload);
  KV_NUMBER(heart_x);
  KV_NUMBER(heart_y);
  KV_NUMBER(heart_falling);
  KV_NUMBER(heart_sway);
  KV_NUMBER(heart_sway_step);
  KV_NUMBER(heart_due_time);
  KV_NUMBER(heart_announced);
  KV_NUMBER(laser_state);
  KV_NUMBER(cheat_mode);
  KV_NUMBER(always_hit_laser);
  KV_NUMBER(deathray);
  w.text("player_name", s.player_name);
  w.text("save_path", s.save_path);
  KV_NUMBER(loop_index);
  KV_NUMBER(colour_step);
  KV_NUMBER(death_pulses);
  KV_NUMBER(fire_slot);
  KV_NUMBER(reenergize_roll);
  KV_NUMBER(bonus_start_time);
  KV_NUMBER(bonus_time_left);
  KV_NUMBER(beam_x1);
  KV_NUMBER(beam_y1);
  KV_NUMBER(beam_x2);
  KV_NUMBER(beam_y2);
#undef KV_NUMBER
  const auto plain = [&w](auto v) { w.raw(number_string(v)); };
  w.list("laser_rect", s.laser_rect, 0, plain);
  // Slot 0 is left out here and in star_table below.
  w.list("shot_table", s.shot_table, 1, [&w](const ShotSlot& slot) {
    w.raw("[" + number_string(slot.x) + "," + number_string(slot.y) + "]");
  });
  w.list("star_table", s.star_table, 1, [&w](const StarRecord& star) {
    w.raw("[" + number_string(star.x) + "," + number_string(star.y) + "," +
          number_string(star.speed) + "]");
  });
  w.list("bonus_enemy_x", s.bonus_enemy_x, 0, plain);
  w.list("bonus_enemy_y", s.bonus_enemy_y, 0, plain);
  w.list("heart_bitmap", s.heart_bitmap, 0, [&w, &plain](const std::array<float, 8>& column) {
    w.raw("[");
    for (std::size_t y = 0; y < column.size(); ++y) {
      if (y) w.raw(",");
      plain(column[y]);
    }
    w.raw("]");
  });
  // Writes its own comma instead of going through key(), so it relies on a member written before
  // it. Only the size goes in, not the pixels.
  const auto sprite = [&w](std::string_view name, const Sprite& sp) {
    w.raw(",\n  \"");
    w.raw(name);
    w.raw("\": {\"width\": " + number_string(sp.width) +
          ", \"height\": " + number_string(sp.height) + "}");
  };
  sprite("ship_sprite", s.ship_sprite);
  sprite("heart_sprite", s.heart_sprite);
  sprite("heart_eraser", s.heart_eraser);
  sprite("enemy_sprite_a", s.enemy_sprite_a);
  sprite("enemy_sprite_b", s.enemy_sprite_b);
  return w.finish();
}

}  // namespace kv
