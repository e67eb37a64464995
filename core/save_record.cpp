#include "core/save_record.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/save_decimal.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/text.h"

namespace kv {

namespace {

// Beyond every value play reaches. Each number the game changes moves by a step of at
// most 10 at a time (a cheat key's +1 to the enemy's speed and rise, as many times as it
// is pressed; a bonus or boss hit's +1; ten banked hits; the ship's 10 pixels), and a
// float stops moving by such a step before 2^28. The enemy crosses the screen at its
// speed, so its position reaches as far as the speed before it is brought back.
constexpr float kReach = 1073741824.0f;  // 2^30

// One number of the record, with the values the game can take for it: every value
// play produces, and nothing that no game can hold (a negative count, a look or a
// shot that is not 0 or 1).
struct NumberField {
  float GameState::*field;
  std::string_view words;
  float lowest;
  float highest;
  bool switch_only;  // exactly 0 or 1
};

constexpr NumberField kNumberFields[kSavedNumbers] = {
    {&GameState::enemy_rise, "enemy rise", -1000, kReach, false},
    {&GameState::enemy_speed, "enemy speed", -1000, kReach, false},
    {&GameState::level_hits, "level hits", 0, kReach, false},
    {&GameState::banked_hits, "banked hits", 0, kReach, false},
    {&GameState::shots_fired, "shots fired", 0, kReach, false},
    {&GameState::level, "level", 0, kReach, false},
    {&GameState::levels_in_cycle, "levels in cycle", 0, kReach, false},
    {&GameState::bonus_cycle_base, "bonus cycle base", 0, kReach, false},
    {&GameState::energy, "energy", 0, kReach, false},
    {&GameState::enemy_shot_x, "enemy shot x", -kReach, kReach, false},
    {&GameState::enemy_shot_y, "enemy shot y", -kReach, kReach, false},
    {&GameState::enemy_shot_active, "enemy shot", 0, 1, true},
    {&GameState::enemy_fire_timer, "enemy fire timer", -kReach, kReach, false},
    {&GameState::enemy_x, "enemy x", -kReach, kReach, false},
    {&GameState::enemy_y, "enemy y", -kReach, kReach, false},
    {&GameState::ship_x, "ship x", -kReach, kReach, false},
    {&GameState::ship_y, "ship y", -kReach, kReach, false},
    {&GameState::enemy_kind, "enemy look", 0, 1, true},
};

// The line position (1..19) of the record's number i (0..17).
int number_position(int i) {
  return i + 1 < kNamePosition ? i + 1 : i + 2;
}

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

// One value of the line as it stands, blanks around it dropped.
struct RawValue {
  std::string_view text;
  bool quoted = false;
};

// The line cut at its commas, a quoted value running to its closing quote whatever it
// holds. Stops at the first value past the 19th.
std::variant<std::vector<RawValue>, RecordProblem> split_values(std::string_view line) {
  std::vector<RawValue> values;
  std::size_t at = 0;
  for (;;) {
    const int position = static_cast<int>(values.size()) + 1;
    if (position > kSavedValues) return RecordProblem{RecordFault::too_many};
    while (at < line.size() && is_blank(line[at])) ++at;
    RawValue value;
    if (at < line.size() && line[at] == '"') {
      const std::size_t close = line.find('"', at + 1);
      if (close == std::string_view::npos) return RecordProblem{RecordFault::open_quote, position};
      value = {line.substr(at + 1, close - at - 1), true};
      at = close + 1;
      while (at < line.size() && is_blank(line[at])) ++at;
      if (at < line.size() && line[at] != ',')
        return RecordProblem{RecordFault::after_quote, position};
    } else {
      const std::size_t comma = std::min(line.find(',', at), line.size());
      value.text = line.substr(at, comma - at);
      while (!value.text.empty() && is_blank(value.text.back())) value.text.remove_suffix(1);
      at = comma;
    }
    values.push_back(value);
    if (at >= line.size()) return values;
    ++at;  // past the comma
  }
}

// A name the game could have been given at its prompt: a typed line's length, and
// no control characters but the tab the line editor takes.
bool good_name(std::string_view name) {
  if (name.size() > Keyboard::kLineLimit) return false;
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if ((code < 32 && c != '\t') || code == 127) return false;
  }
  return true;
}

std::optional<RecordFault> read_number(const RawValue& raw, const NumberField& field, float& out) {
  if (raw.quoted) return RecordFault::not_a_number;
  switch (read_decimal(raw.text, out)) {
    case DecimalRead::not_a_number:
      return RecordFault::not_a_number;
    case DecimalRead::too_large:
      return RecordFault::out_of_range;
    case DecimalRead::ok:
      break;
  }
  if (field.switch_only) {
    if (out != 0 && out != 1) return RecordFault::not_a_switch;
  } else if (out < field.lowest || out > field.highest) {
    return RecordFault::out_of_range;
  }
  return std::nullopt;
}

}  // namespace

SavedGame saved_values(const GameState& s) {
  SavedGame saved;
  for (int i = 0; i < kSavedNumbers; ++i) saved.numbers[i] = s.*kNumberFields[i].field;
  saved.player_name = s.player_name;
  return saved;
}

void restore_saved_values(GameState& s, const SavedGame& saved) {
  for (int i = 0; i < kSavedNumbers; ++i) s.*kNumberFields[i].field = saved.numbers[i];
  s.player_name = saved.player_name;
}

std::string record_number(float value) {
  // The printed form without its sign position: a positive number has no blank.
  std::string text = number_text(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string save_record_text(const SavedGame& saved) {
  std::string line;
  for (int i = 0; i < kSavedNumbers; ++i) {
    if (number_position(i) == kNamePosition + 1) line += ",\"" + saved.player_name + "\"";
    if (i > 0) line += ',';
    line += record_number(saved.numbers[i]);
  }
  return line + "\r\n";
}

std::variant<SavedGame, RecordProblem> read_save_record(std::string_view bytes) {
  // What editors add to a hand-written file: a UTF-8 byte order mark, DOS's end of file.
  bytes = without_byte_order_mark(bytes);
  if (bytes.ends_with('\x1a')) bytes.remove_suffix(1);
  const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
  const std::string_view line = bytes.substr(0, end);
  if (bytes.find_first_not_of(" \t\r\n", end) != std::string_view::npos)
    return RecordProblem{RecordFault::extra_lines};
  if (line.find_first_not_of(" \t") == std::string_view::npos)
    return RecordProblem{RecordFault::empty};

  auto split = split_values(line);
  if (auto* problem = std::get_if<RecordProblem>(&split)) return *problem;
  const std::vector<RawValue>& values = std::get<std::vector<RawValue>>(split);
  if (values.size() < kSavedValues) {
    return RecordProblem{RecordFault::too_few, 0, static_cast<int>(values.size())};
  }

  SavedGame saved;
  for (int position = 1, i = 0; position <= kSavedValues; ++position) {
    const RawValue& raw = values[position - 1];
    if (position == kNamePosition) {
      if (!good_name(raw.text)) return RecordProblem{RecordFault::bad_name, position};
      saved.player_name = std::string(raw.text);
    } else if (const auto fault = read_number(raw, kNumberFields[i], saved.numbers[i])) {
      return RecordProblem{*fault, position};
    } else {
      ++i;
    }
  }
  return saved;
}

std::string_view saved_value_words(int position) {
  if (position == kNamePosition) return "name";
  for (int i = 0; i < kSavedNumbers; ++i)
    if (number_position(i) == position) return kNumberFields[i].words;
  return {};
}

}  // namespace kv
