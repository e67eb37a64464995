#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/replay/run_position.h"

namespace kv {

class Timing;
class Text;

// What a key read waits for, so that a machine can offer the keys it needs on screen or
// on a controller: the keys of play, an answer to a question, any key, a typed line.
enum class KeyWait { play, answer, any_key, line };

// The type-ahead buffer: key values oldest first, bounded like the machine's at 15
// keys, so the 34 polls of flush_keys always empty it. It keeps the run's position
// too: the machine that fills it can tell exactly when each key arrived.
class KeyBuffer {
 public:
  static constexpr std::size_t kCapacity = 15;

  bool push(std::string key);  // false (the key dropped) when full
  std::string pop();           // "" when empty; ends the key read begun
  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }

  void begin_read() {
    ++position_.reads;
    position_.reading = true;
  }
  void begin_wait() { ++position_.waits; }
  const RunPosition& position() const { return position_; }

  KeyWait wait() const { return wait_; }
  void set_wait(KeyWait wait) { wait_ = wait; }

 private:
  std::deque<std::string> keys_;
  RunPosition position_;
  KeyWait wait_ = KeyWait::play;
};

// What the key reads wait for while it lives; then what they waited for before.
class KeyWaitScope {
 public:
  KeyWaitScope(KeyBuffer& buffer, KeyWait wait) : buffer_(buffer), before_(buffer.wait()) {
    buffer_.set_wait(wait);
  }
  ~KeyWaitScope() { buffer_.set_wait(before_); }
  KeyWaitScope(const KeyWaitScope&) = delete;
  KeyWaitScope& operator=(const KeyWaitScope&) = delete;

 private:
  KeyBuffer& buffer_;
  KeyWait before_;
};

// Key values: "" for none, one character, or "\0" followed by the scan-code
// character for the arrows ("H" up, "P" down, "K" left, "M" right).
inline std::string extended_key(char scan) {
  return std::string(1, '\0') + scan;
}

// The arrow keys.
inline const std::string kKeyUp = extended_key('H');
inline const std::string kKeyDown = extended_key('P');
inline const std::string kKeyLeft = extended_key('K');
inline const std::string kKeyRight = extended_key('M');

// The one text field of a typed line: leading blanks and tabs dropped; a quoted field
// runs to the next quote, any other to the first comma or the end, less its trailing
// blanks. Nothing when anything but blanks follows the field.
std::optional<std::string> line_field(std::string_view line);

// Reading keys: every read is a presentation point of the timing service.
class Keyboard {
 public:
  // The longest line input_text takes.
  static constexpr std::size_t kLineLimit = 255;

  Keyboard(KeyBuffer& buffer, Timing& timing, Text& text)
      : buffer_(buffer), timing_(timing), text_(text) {}

  // One key from the buffer, "" when none is waiting; never waits.
  std::string poll_key();
  // Polls 34 times, discarding what comes.
  void flush_keys();
  // Polls until a key arrives and returns it: the screens that wait for any key.
  std::string wait_key();
  // Prints the prompt and "? ", reads one line with echo (Backspace erases, Escape
  // erases the whole line, Enter ends) and returns its field; asks again after
  // "Redo from start" when the line holds more than one field.
  std::string input_text(std::string_view prompt);

 private:
  std::string read_line();
  void erase_last_cell();

  KeyBuffer& buffer_;
  Timing& timing_;
  Text& text_;
};

}  // namespace kv
