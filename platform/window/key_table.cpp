/*
 * Parses the player's key rules, checks them and applies them to presses. Text becomes a KeyRule
 * by form alone, and rule_fault then tests its names; the settings reader and the KeyTable
 * constructor both go through that check. The constructor resolves names to key values, window
 * actions or buttons once, so apply and button just search short lists. A missing entry (null)
 * means the key keeps its own meaning, while an entry with an empty gift means it gives nothing.
 */
#include "platform/window/key_table.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/replay/key_names.h"
#include "platform/replay/quoted_text.h"
#include "platform/window/setting_values.h"

namespace kv {

namespace {

constexpr std::array<std::pair<std::string_view, PadButton>, 12> kButtons{{
    {"a", PadButton::a},
    {"b", PadButton::b},
    {"x", PadButton::x},
    {"y", PadButton::y},
    {"up", PadButton::up},
    {"down", PadButton::down},
    {"left", PadButton::left},
    {"right", PadButton::right},
    {"lb", PadButton::left_shoulder},
    {"rb", PadButton::right_shoulder},
    {"start", PadButton::start},
    {"back", PadButton::back},
}};

std::optional<PadButton> button_named(std::string_view name) {
  for (const auto& [n, b] : kButtons)
    if (n == name) return b;
  return std::nullopt;
}

// What the word `to` gives; nothing when it names nothing.
std::optional<KeyTable::Gift> gift_named(std::string_view to) {
  KeyTable::Gift gift;
  // An empty gift is a valid answer, distinct from the nullopt of an unknown word.
  if (to == "none") return gift;
  // Window actions are tried before game keys, so a word found in both lists means the action.
  if (const NamedWindowKey* w = named_window_key(kWindowKeyNames, to)) {
    gift.window_key = w->key;
    return gift;
  }
  const std::optional<std::string> value = key_value(to);
  if (!value) return std::nullopt;
  gift.key = *value;
  return gift;
}

bool blank(char c) {
  return c == ' ' || c == '\t';
}

void give(const KeyTable::Gift& gift, bool repeat, KeyTranslation& out) {
  if (gift.window_key != WindowKey::none) {
    // Holding the key down must not toggle an action again and again; a game key, below, does
    // repeat.
    if (!repeat) out.window_key = gift.window_key;
  } else if (!gift.key.empty()) {
    out.keys.push_back(gift.key);
  }
}

}  // namespace

std::optional<KeyRule> rule_of(std::string_view text, bool pad) {
  text = trimmed(text);
  if (text.empty()) return std::nullopt;
  // A leading "=" is itself the key's name, so "= = a" splits after 1 character. Otherwise the
  // name ends at the first "=" or blank: 4 for "left=a". npos is the largest value, so min picks
  // whichever was found.
  const std::size_t from_end =
      text.front() == '=' ? 1 : std::min(text.find('='), text.find_first_of(" \t"));
  if (from_end == std::string_view::npos) return std::nullopt;
  std::string_view rest = trimmed(text.substr(from_end));
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  const std::string_view to = trimmed(rest.substr(1));
  // A blank inside the right side means a second word, as in "a = b c", and the text is refused.
  if (to.empty() || std::any_of(to.begin(), to.end(), blank)) return std::nullopt;
  return KeyRule{pad, std::string(text.substr(0, from_end)), std::string(to)};
}

std::string rule_fault(const KeyRule& rule) {
  if (rule.pad) {
    if (!button_named(rule.from))
      return joined({"no controller button named ", quoted_text(rule.from)});
  } else if (!named_window_key(kOwnWindowKeys, rule.from) && !key_value(rule.from)) {
    return joined({"no key named ", quoted_text(rule.from)});
  }
  if (!gift_named(rule.to)) return joined({"no key named ", quoted_text(rule.to)});
  return {};
}

std::optional<KeyLine> read_key_line(std::string_view line) {
  line = trimmed(line);
  const bool pad = line.starts_with("pad");
  // The blank after the three letters is required, so a line starting with "keys" is left to other
  // readers.
  if ((!pad && !line.starts_with("key")) || line.size() < 4 || !blank(line[3])) return std::nullopt;
  KeyLine read;
  read.rule = rule_of(line.substr(4), pad);
  if (!read.rule) {
    read.fault = pad ? "not \"pad BUTTON = KEY\"" : "not \"key KEY = KEY\"";
    return read;
  }
  read.fault = rule_fault(*read.rule);
  // Leaves the caller either a rule or a fault, not both.
  if (!read.fault.empty()) read.rule.reset();
  return read;
}

std::string key_line(const KeyRule& rule) {
  return joined({rule.pad ? "pad " : "key ", rule.from, " = ", rule.to});
}

std::string key_line_warning(int number, std::string_view line, const std::string& fault) {
  return joined({"line ", std::to_string(number), ", ", quoted_text(trimmed(line)), ": ", fault,
                 " (the line is left out)"});
}

std::string key_lines_text(const std::vector<KeyRule>& rules,
                           const std::vector<std::string>& left_out) {
  std::string text;
  for (const KeyRule& rule : rules) text.append(key_line(rule)).append("\n");
  for (const std::string& line : left_out) text.append(line).append("\n");
  return text;
}

KeyLines read_key_lines(std::string_view text) {
  KeyLines lines;
  // Counts lines of other kinds too, so that a warning's number matches the line's place in the
  // text.
  for (int number = 1; !text.empty(); ++number) {
    const std::size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    const std::optional<KeyLine> read = read_key_line(line);
    if (!read) continue;
    if (read->rule) {
      lines.rules.push_back(*read->rule);
      continue;
    }
    lines.warnings.push_back(key_line_warning(number, line, read->fault));
  }
  return lines;
}

KeyTable::KeyTable(const std::vector<KeyRule>& rules) {
  for (const KeyRule& rule : rules) {
    // Guarantees that the lookups dereferenced below have a value.
    if (!rule_fault(rule).empty()) continue;
    const Gift gift = *gift_named(rule.to);
    if (rule.pad) {
      const PadButton from = *button_named(rule.from);
      // Dropping the earlier entry makes the later rule hold and keeps one entry per button.
      std::erase_if(buttons_, [from](const ButtonEntry& e) { return e.from == from; });
      buttons_.push_back({from, gift});
      continue;
    }
    KeyEntry entry;
    entry.own = named_window_key(kOwnWindowKeys, rule.from) != nullptr;
    // Window keys are kept by name, others by value, so two names for the same value count as one
    // key and the later replaces the earlier.
    entry.from = entry.own ? rule.from : *key_value(rule.from);
    entry.gift = gift;
    // The own flag is compared too, so a window key's name cannot be mistaken for a key value with
    // the same text.
    std::erase_if(
        keys_, [&entry](const KeyEntry& e) { return e.own == entry.own && e.from == entry.from; });
    keys_.push_back(std::move(entry));
  }
}

const KeyTable::Gift* KeyTable::gift_of(bool own, std::string_view from) const {
  for (const KeyEntry& e : keys_)
    if (e.own == own && e.from == from) return &e.gift;
  return nullptr;
}

KeyTranslation KeyTable::apply(const KeyTranslation& pressed, KeyWait wait) const {
  // Button rules have no part in keyboard presses, so a table with just those passes the press
  // through.
  if (wait == KeyWait::line || keys_.empty()) return pressed;
  KeyTranslation out;
  out.own_key = pressed.own_key;
  out.repeat = pressed.repeat;
  if (!pressed.own_key.empty()) {
    if (const Gift* gift = gift_of(true, pressed.own_key)) {
      give(*gift, pressed.repeat, out);
      // A moved window key gives its gift alone: with "f11 = none" the result has neither a key
      // nor an action.
      return out;
    }
    out.window_key = pressed.window_key;
  }
  // Each key is looked up once and its gift is not looked up again, so "a = b" with "b = a" swaps
  // the two.
  for (const std::string& key : pressed.keys) {
    if (const Gift* gift = gift_of(false, key))
      give(*gift, pressed.repeat, out);
    else
      out.keys.push_back(key);
  }
  return out;
}

const KeyTable::Gift* KeyTable::button(PadButton which) const {
  for (const ButtonEntry& e : buttons_)
    if (e.from == which) return &e.gift;
  return nullptr;
}

}  // namespace kv
