#include "screen_text/text_effects.h"

#include "platform/rounding.h"

namespace kv {
namespace {

// The full block of the character set: the typing cursor.
constexpr std::string_view kBlock = "\xdb";

// Where and how a text is typed: row, column and colour as whole numbers.
struct Place {
  float row, column, colour;
};

Place place_of(float row, float column, float colour) {
  return {static_cast<float>(round_even(row)), static_cast<float>(round_even(column)),
          static_cast<float>(round_even(colour))};
}

// Types the first i letters at the place, in the text's colour.
void type_prefix(Platform& p, std::string_view text, std::size_t i, const Place& at) {
  p.text.locate_text(at.row, at.column);
  p.text.set_text_color(at.colour);
  p.text.print_text(text.substr(0, i));
}

// The pause after a letter; a blank is held twice as long.
void letter_pause(Platform& p, char letter, float delay) {
  p.timing.busy_pause(delay);
  if (letter == ' ') p.timing.busy_pause(delay);
}

void closing_tones(Platform& p) {
  p.sound.play_tone(150, 1);
  p.sound.play_tone(130, 1);
}

}  // namespace

void reveal_text(Platform& p, std::string_view text, float delay, float row, float column,
                 float colour) {
  const Place at = place_of(row, column, colour);
  for (std::size_t i = 1; i <= text.size(); ++i) {
    type_prefix(p, text, i, at);
    p.sound.play_tone(60, 0.5f);
    p.text.set_text_color(2);
    p.text.print_line(kBlock);
    p.text.set_text_color(at.colour);
    letter_pause(p, text[i - 1], delay);
  }
  p.text.locate_text(at.row, at.column);
  p.text.print_text(text);
  p.text.set_text_color(0);
  p.timing.busy_pause(1000);
  closing_tones(p);
  // Blanks the cell where the green block stood.
  p.text.print_line(kBlock);
  p.text.set_text_color(2);
  p.timing.busy_pause(1000);
  p.text.set_text_color(15);
}

void announce_text(Platform& p, std::string_view text, float delay, float row, float column,
                   float colour) {
  const Place at = place_of(row, column, colour);
  for (std::size_t i = 1; i <= text.size(); ++i) {
    type_prefix(p, text, i, at);
    p.sound.play_tone(600, 0.5f);
    p.sound.play_tone(300, 0.1f);
    letter_pause(p, text[i - 1], delay);
  }
  p.text.locate_text(at.row, at.column);
  p.text.print_text(text);
  p.timing.busy_pause(1000);
  closing_tones(p);
  p.timing.busy_pause(1000);
  p.text.set_text_color(15);
}

}  // namespace kv
