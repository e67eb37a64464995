/*
 * Turns a tune string into timed notes and a list of complaints. read_music hands the text to a
 * one-use reader, whose cursor at_ moves through it command by command. Octave and length commands
 * write into the caller's settings, so they shape the notes after them and the next call too. A
 * note takes its pitch from note_frequency and its duration from the settings as they stand when
 * it is read.
 */
#include "platform/music.h"

#include <array>
#include <cctype>
#include <cmath>

namespace kv {

namespace {

// Whole hertz from C up to B, indexed by semitones above C, so an index must lie in 0..11.
constexpr std::array<double, 12> kOctaveSix = {4186, 4435, 4699, 4978, 5274, 5588,
                                               5920, 6272, 6645, 7040, 7459, 7902};
// Semitones above C of the letters A to G.
constexpr std::array<int, 7> kLetterSemitone = {9, 11, 0, 2, 4, 5, 7};

class TuneReader {
 public:
  TuneReader(std::string_view text, MusicSettings& settings) : text_(text), settings_(settings) {}

  MusicReading read() {
    while (at_ < text_.size()) command();
    return std::move(reading_);
  }

 private:
  char peek() const {
    return at_ < text_.size()
               ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_])))
               : '\0';
  }

  // Takes at least one character per call, whatever it finds, and that is what ends the loop in
  // read().
  void command() {
    const std::size_t start = at_;
    const char c = peek();
    ++at_;
    if (c == ' ' || c == '\t') return;
    if (c == 'O') return setting(start, settings_.octave, 0, 6);
    if (c == 'L') return setting(start, settings_.length, 1, 64);
    if (c == 'M' && peek() == 'F') {
      ++at_;  // foreground: the only mode the voice plays in
      return;
    }
    if (c >= 'A' && c <= 'G') return note(kLetterSemitone[static_cast<std::size_t>(c - 'A')]);
    // Anything else is skipped whole: a letter with its mode letter or number.
    if (c == 'M' && std::isalpha(static_cast<unsigned char>(peek()))) ++at_;
    while (std::isdigit(static_cast<unsigned char>(peek()))) ++at_;
    problem(start, "is not a music command");
  }

  void setting(std::size_t start, int& value, int lowest, int highest) {
    while (peek() == ' ') ++at_;
    const std::size_t digits = at_;
    long n = 0;
    // Adding up stops once n passes `highest`, so a long row of digits cannot overflow it. The
    // next loop steps over the rest: "O9999" stops at n = 9 and is reported as one problem.
    while (std::isdigit(static_cast<unsigned char>(peek())) && n <= highest)
      n = n * 10 + (text_[at_++] - '0');
    while (std::isdigit(static_cast<unsigned char>(peek()))) ++at_;
    if (at_ == digits || n < lowest || n > highest)
      return problem(start,
                     "needs a number " + std::to_string(lowest) + ".." + std::to_string(highest));
    // Reached by numbers in range; a refused one leaves the setting as it was.
    value = static_cast<int>(n);
  }

  void note(int semitone) {
    if (peek() == '#' || peek() == '+') {
      ++semitone;
      ++at_;
    } else if (peek() == '-') {
      --semitone;
      ++at_;
    }
    // A whole note is four quarters of 60 / tempo seconds, hence 240. At tempo 120 and length 4
    // this gives 240 / 480 = 0.5 s: 0.4375 s of tone and 0.0625 s of rest.
    const double whole = 240.0 / (settings_.tempo * settings_.length);
    reading_.notes.push_back(
        {note_frequency(settings_.octave, semitone), whole * 7 / 8, whole / 8});
  }

  void problem(std::size_t start, const std::string& what) {
    reading_.problems.push_back("\"" + std::string(text_.substr(start, at_ - start)) + "\" at " +
                                std::to_string(start + 1) + " of \"" + std::string(text_) + "\" " +
                                what);
  }

  std::string_view text_;
  MusicSettings& settings_;
  std::size_t at_ = 0;
  MusicReading reading_;
};

}  // namespace

MusicReading read_music(std::string_view text, MusicSettings& settings) {
  return TuneReader(text, settings).read();
}

int note_frequency(int octave, int semitone) {
  // Division rounds toward zero, which would leave -1 in its own octave, so negatives are shifted
  // by hand; this holds down to -12. C flat (-1) becomes index 11 one octave lower.
  const int octave_shift = semitone < 0 ? -1 : semitone / 12;
  const int within = semitone - 12 * octave_shift;
  const double hz =
      std::ldexp(kOctaveSix[static_cast<std::size_t>(within)], octave + octave_shift - 6);
  return static_cast<int>(std::floor(hz + 0.5));
}

}  // namespace kv
