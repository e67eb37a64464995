/*
 * Converts key values, which are one or two raw bytes, to words and back. key_value tries a lone
 * character, then the names, then hex; key_word tries a visible character, then the names, then
 * hex. The two orders must agree, or a written word could be read back as a different key.
 */
#include "platform/replay/key_names.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace kv {

namespace {

struct NamedKey {
  std::string name;
  std::string value;
};

// Every named key; where two names give one value, the first is the one written.
const std::vector<NamedKey>& named_keys() {
  // Built once, on the first call, and shared by both directions.
  static const std::vector<NamedKey> keys = [] {
    std::vector<NamedKey> k{
        {"left", kKeyLeft},
        {"right", kKeyRight},
        {"up", kKeyUp},
        {"down", kKeyDown},
        {"space", " "},
        {"enter", "\r"},
        {"backspace", "\b"},
        {"escape", "\x1b"},
        {"tab", "\t"},
        {"kp8", "8"},
        {"kp2", "2"},
        {"home", extended_key('G')},
        {"end", extended_key('O')},
        {"pgup", extended_key('I')},
        {"pgdn", extended_key('Q')},
        {"ins", extended_key('R')},
        {"del", extended_key('S')},
        {"f12", extended_key('\x86')},
    };
    // The ten codes are consecutive from ';' (59), so f10 is 59 + 9 = 68.
    for (int f = 1; f <= 10; ++f)
      k.push_back({"f" + std::to_string(f), extended_key(static_cast<char>(';' + f - 1))});
    // These must come last: ctrl-h, ctrl-i and ctrl-m have the values of backspace, tab and enter,
    // and the first match is the one written.
    for (char letter = 'a'; letter <= 'z'; ++letter)
      k.push_back(
          {std::string("ctrl-") + letter, std::string(1, static_cast<char>(letter - 'a' + 1))});
    return k;
  }();
  return keys;
}

std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "0xHH" or "0x00HH": the bytes of a key value.
std::optional<std::string> hex_key(std::string_view word) {
  if (!word.starts_with("0x") || (word.size() != 4 && word.size() != 6)) return std::nullopt;
  std::string value;
  for (std::size_t at = 2; at < word.size(); at += 2) {
    const auto high = hex_digit(word[at]);
    const auto low = hex_digit(word[at + 1]);
    if (!high || !low) return std::nullopt;
    value += static_cast<char>(*high * 16 + *low);
  }
  // A two-byte value must begin with a zero byte: 0x0048 is taken, 0x4800 refused.
  if (value.size() == 2 && value[0] != '\0') return std::nullopt;
  return value;
}

std::string hex_word(std::string_view key) {
  std::string word = "0x";
  for (const char c : key) {
    char buf[4];
    // Without the cast a negative char would widen to eight digits and not fit buf.
    std::snprintf(buf, sizeof buf, "%02x", static_cast<std::uint8_t>(c));
    word += buf;
  }
  return word;
}

}  // namespace

std::optional<std::string> key_value(std::string_view word) {
  if (word.empty()) return std::nullopt;
  std::size_t at = 0;
  // A word of a single character is that character and is never looked up as a name; if the code
  // page lacks it, the word is refused outright.
  if (const std::optional<char32_t> c = next_code_point(word, at); c && at == word.size()) {
    if (const std::optional<char> code = cp437_code(*c)) return std::string(1, *code);
    return std::nullopt;
  }
  for (const NamedKey& k : named_keys())
    if (k.name == word) return k.value;
  return hex_key(word);
}

std::string key_word(std::string_view key) {
  if (key.size() == 1) {
    const auto c = static_cast<std::uint8_t>(key[0]);
    // Space is left out so that it gets its name, since a bare blank would be lost in a line; 0x7F
    // goes on to hex. The digit 8 is written as "8", though "kp8" reads to the same value.
    if (c > 0x20 && c < 0x7F) return std::string(key);
    if (c >= 0x80) return cp437_to_utf8(key[0]);
  }
  for (const NamedKey& k : named_keys())
    if (k.value == key) return k.name;
  return hex_word(key);
}

}  // namespace kv
