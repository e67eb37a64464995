/*
 * Turns the text of a key script into timed keys, working line by line with views into the
 * caller's text. Each line is trimmed, split at its first blank into time and key field, and
 * checked by parse_seconds and line_keys. Text in quotes becomes several keys with the same time.
 * The first unusable line stops the parse with an exception, so no partial list is returned.
 */
#include "platform/headless/key_script.h"

#include <array>
#include <cmath>
#include <locale>
#include <sstream>
#include <utility>

#include "platform/keyboard.h"

namespace kv {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && (is_blank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The value is a std::string because an arrow key starts with a NUL character, which a plain C
// string could not carry.
struct NamedKey {
  std::string_view name;
  std::string value;
};

const std::array<NamedKey, 10>& named_keys() {
  static const std::array<NamedKey, 10> keys{{
      {"left", kKeyLeft},
      {"right", kKeyRight},
      {"up", kKeyUp},
      {"down", kKeyDown},
      {"space", " "},
      {"enter", "\r"},
      {"backspace", "\b"},
      {"escape", "\x1b"},
      {"kp8", "8"},
      {"kp2", "2"},
  }};
  return keys;
}

// The keys of one line's KEY field.
std::vector<std::string> line_keys(std::string_view field, int line) {
  // A lone quote character has size 1 and skips this branch, so it is typed as itself.
  if (field.size() > 1 && field.front() == '"') {
    // Searching from the end lets the text contain quotes: "a"b" gives the three keys a, " and b.
    // If the last quote is at position 0, it is the opening one and nothing closes the text.
    const auto close = field.rfind('"');
    if (close == 0)
      throw KeyScriptError(line, "text without its closing quote: " + std::string(field));
    if (close != field.size() - 1)
      throw KeyScriptError(line, "unexpected characters after the text's closing quote");
    const std::string_view text = field.substr(1, close - 1);
    if (text.empty()) throw KeyScriptError(line, "empty text \"\" types no key");
    std::vector<std::string> keys;
    for (char c : text) keys.emplace_back(1, c);
    return keys;
  }
  if (auto key = key_value(field)) return {std::move(*key)};
  throw KeyScriptError(line, "unknown key \"" + std::string(field) +
                                 "\" (a single character, \"text\", or one of left right up "
                                 "down space enter backspace escape kp8 kp2)");
}

}  // namespace

std::optional<std::string> key_value(std::string_view word) {
  if (word.size() == 1) return std::string(word);
  for (const NamedKey& k : named_keys())
    if (k.name == word) return k.value;
  return std::nullopt;
}

std::optional<double> parse_seconds(std::string_view text) {
  // Digits with a point and an exponent, no sign in front, read in the classic locale
  // whatever the program's (the browser build's library has no from_chars for doubles).
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos ||
      text.front() == '+' || text.front() == '-')
    return std::nullopt;
  // The character check above already keeps out "inf", "nan" and blanks, which leaves shape and
  // range to be tested here: "1.5e2" gives 150, "5-3" fails because characters remain, and "1e999"
  // fails as too large.
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double v = 0.0;
  in >> v;
  if (in.fail() || in.peek() != std::istringstream::traits_type::eof() || !std::isfinite(v) ||
      v < 0.0)
    return std::nullopt;
  return v;
}

std::vector<ScriptedKey> parse_key_script(std::string_view script) {
  std::vector<ScriptedKey> keys;
  int line_number = 0;
  while (!script.empty()) {
    ++line_number;
    const auto newline = script.find('\n');
    const std::string_view line = trim(script.substr(0, newline));
    // Steps past the newline, or to the end when the last line has none; without this the loop
    // would not finish.
    script.remove_prefix(newline == std::string_view::npos ? script.size() : newline + 1);
    // Skipped lines have already been counted, so error messages match the lines of the text. Only
    // a # at the start makes a comment: "3 #" types # at 3 seconds.
    if (line.empty() || line.front() == '#') continue;

    std::size_t gap = 0;
    while (gap < line.size() && !is_blank(line[gap])) ++gap;
    const std::string_view time_field = line.substr(0, gap);
    const std::string_view key_field = trim(line.substr(gap));
    const auto time = parse_seconds(time_field);
    if (!time)
      throw KeyScriptError(line_number, "bad time \"" + std::string(time_field) +
                                            "\" (seconds of the run, 0 or more)");
    if (key_field.empty()) throw KeyScriptError(line_number, "a time without a key");
    for (std::string& key : line_keys(key_field, line_number))
      keys.push_back(ScriptedKey{*time, std::move(key)});
  }
  return keys;
}

}  // namespace kv
