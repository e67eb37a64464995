#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace kv {

class Timing;
class Text;

// The type-ahead buffer: key values oldest first, bounded like the machine's.
class KeyBuffer {
 public:
  static constexpr std::size_t kCapacity = 64;

  void push(std::string key);  // dropped when full
  std::string pop();           // "" when empty
  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }
  void clear() { keys_.clear(); }

 private:
  std::deque<std::string> keys_;
};

// Key values: "" for none, one character, or "\0" followed by the scan-code
// character for the arrows ("H" up, "P" down, "K" left, "M" right).
inline std::string extended_key(char scan) { return std::string(1, '\0') + scan; }

// Reading keys: every read is a presentation point of the timing service.
class Keyboard {
 public:
  Keyboard(KeyBuffer& buffer, Timing& timing, Text& text)
      : buffer_(buffer), timing_(timing), text_(text) {}

  std::string poll_key();
  void flush_keys();
  std::string input_text(std::string_view prompt);

 private:
  KeyBuffer& buffer_;
  Timing& timing_;
  Text& text_;
};

}  // namespace kv
