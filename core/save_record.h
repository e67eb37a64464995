#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "core/game_state.h"

namespace kv {

// What a saved game holds: 18 numbers and the player's name, 19 values in all, kept
// in the file as one line of text.
inline constexpr int kSavedNumbers = 18;
inline constexpr int kSavedValues = kSavedNumbers + 1;
// The name is the tenth value of the line.
inline constexpr int kNamePosition = 10;

struct SavedGame {
  std::array<float, kSavedNumbers> numbers{};  // in the line's order, the name left out
  std::string player_name;
  bool operator==(const SavedGame&) const = default;
};

SavedGame saved_values(const GameState& s);
// Overwrites exactly the saved fields; every other field stays as it is.
void restore_saved_values(GameState& s, const SavedGame& saved);

// The record line: the numbers in their shortest form of at most 7 significant digits,
// the name between double quotes, all joined by commas, ended by CR LF.
std::string save_record_text(const SavedGame& saved);
// A number as the record writes it: "7", ".7", "-1", "1.234568E+07", "0".
std::string record_number(float value);

// Why a file is not a saved game the game can take.
enum class RecordFault {
  empty,         // nothing on the line
  extra_lines,   // more than the one line
  too_few,       // fewer than 19 values
  too_many,      // more than 19 values
  open_quote,    // a quoted value without its closing quote
  after_quote,   // text between a closing quote and the next comma
  not_a_number,  // a number value that is no decimal number
  out_of_range,  // a number beyond what the game can hold
  not_a_switch,  // a value that must be 0 or 1
  bad_name,      // a name with control characters, or longer than a typed line
};

struct RecordProblem {
  RecordFault fault = RecordFault::empty;
  int position = 0;  // the value concerned, 1..19, where there is one
  int values = 0;    // how many values the line holds, for too_few
};

// Reads a whole file as a record: one line (CR LF, LF or CR, or none at the end; a byte
// order mark before it and a DOS end-of-file character after it are let be),
// values separated by commas with blanks around them allowed, numbers in any decimal
// form (fixed or scientific, with or without a sign), the name quoted or, without
// quotes, up to the next comma. Numbers are taken as the nearest 32-bit float. Every
// value is checked against what the game can hold before anything is returned.
std::variant<SavedGame, RecordProblem> read_save_record(std::string_view bytes);

// The value at a position of the line in a player's words ("enemy x", "name").
std::string_view saved_value_words(int position);

}  // namespace kv
