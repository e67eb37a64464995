#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The settings a tune carries from one play_music call to the next.
struct MusicSettings {
  int octave = 4;
  int length = 4;   // 1 whole note, 2 half, 4 quarter, ...
  int tempo = 120;  // quarter notes per minute
};

// One note as played with normal articulation: 7/8 tone, then 1/8 silence.
struct MusicNote {
  int frequency_hz = 0;
  double tone_s = 0.0;
  double rest_s = 0.0;
};

struct MusicReading {
  std::vector<MusicNote> notes;
  std::vector<std::string> problems;  // commands that were not understood and skipped
};

// Reads a tune: "O" n (octave 0..6), "L" n (length 1..64), "MF" (foreground), and the
// notes "A".."G", each optionally sharp ("#" or "+") or flat ("-"). Letters in either
// case; blanks skipped. Octave and length changes go into `settings` at once.
MusicReading read_music(std::string_view text, MusicSettings& settings);

// The frequency of a note: `semitone` 0 is C of `octave`, 11 its B; one below 0 or
// above 11 reaches into the octave below or above. From the octave-6 table, halved for
// each octave below 6 and rounded to whole hertz, halves upward.
int note_frequency(int octave, int semitone);

}  // namespace kv
