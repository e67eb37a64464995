#include "platform/window/keys_screen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/replay/key_names.h"
#include "platform/window/setting_values.h"

namespace kv {

namespace {

// The game's actions and the window's, by what they give (a key table's word for it)
// and the key that gives it by itself.
struct Action {
  std::string_view name;
  std::string_view gives;  // the rule's right side
  std::string_view own;    // the key that gives it with no table
};
constexpr std::array<Action, 13> kActions{{
    {"Steer left", "left", "left"},
    {"Steer right", "right", "right"},
    {"Faster", "up", "up"},
    {"Slower", "down", "down"},
    {"Speed back to 1", "\\", "\\"},
    {"Fire", "space", "space"},
    {"Save", "s", "s"},
    {"Load", "l", "l"},
    {"Quit", "q", "q"},
    {"Pause", "pause", "f10"},
    {"Sound off, on", "mute", "f9"},
    {"Full screen", "fullscreen", "f11"},
    {"Screenshot", "screenshot", "f12"},
}};

// The name a key table gives the key pressed: one of the window's own keys, else the
// key's value as key scripts write it; empty for a press that gives nothing.
std::string name_of(const KeyTranslation& pressed) {
  if (!pressed.own_key.empty()) return std::string(pressed.own_key);
  if (pressed.keys.size() == 1) return key_word(pressed.keys.front());
  return {};
}

bool is(const KeyTranslation& pressed, const std::string& key) {
  return pressed.keys.size() == 1 && pressed.keys.front() == key;
}

const KeyRule* rule_for(const std::vector<KeyRule>& rules, std::string_view from) {
  for (auto r = rules.rbegin(); r != rules.rend(); ++r)
    if (!r->pad && r->from == from) return &*r;
  return nullptr;
}

}  // namespace

bool KeysScreen::opens(const KeyTranslation& pressed) {
  return !pressed.repeat && (is(pressed, "k") || is(pressed, "K"));
}

KeysScreen::KeysScreen(std::vector<KeyRule> rules) : rules_(std::move(rules)) {}

std::vector<std::string> KeysScreen::keys_of(std::size_t i) const {
  const Action& a = kActions[i];
  std::vector<std::string> keys;
  if (!rule_for(rules_, a.own)) keys.emplace_back(a.own);
  for (const KeyRule& r : rules_)
    if (!r.pad && r.to == a.gives && rule_for(rules_, r.from) == &r &&
        std::find(keys.begin(), keys.end(), r.from) == keys.end())
      keys.push_back(r.from);
  return keys;
}

// The key `from` gives the chosen action from now on, and nothing else.
void KeysScreen::choose(const std::string& from) {
  const Action& a = kActions[chosen_];
  said_.clear();
  for (std::size_t i = 0; i < kActions.size(); ++i) {
    const std::vector<std::string> had = keys_of(i);
    if (i != chosen_ && std::find(had.begin(), had.end(), from) != had.end())
      said_ = joined({from, " no longer gives ", kActions[i].name, "."});
  }
  std::erase_if(rules_, [&](const KeyRule& r) { return !r.pad && r.from == from; });
  if (from != a.own) rules_.push_back({false, from, std::string(a.gives)});
}

bool KeysScreen::press(const KeyTranslation& pressed) {
  if (pressed.repeat && asking_) return true;
  if (asking_) {
    asking_ = false;
    if (is(pressed, "\x1b")) return true;
    const std::string from = name_of(pressed);
    if (!from.empty()) choose(from);
    return true;
  }
  if (is(pressed, kKeyUp)) {
    chosen_ = (chosen_ + kActions.size() - 1) % kActions.size();
  } else if (is(pressed, kKeyDown)) {
    chosen_ = (chosen_ + 1) % kActions.size();
  } else if (is(pressed, "\r")) {
    asking_ = true;
    said_.clear();
  } else if (is(pressed, extended_key('S'))) {  // Delete
    const Action& a = kActions[chosen_];
    std::erase_if(rules_,
                  [&](const KeyRule& r) { return !r.pad && (r.to == a.gives || r.from == a.own); });
    said_ = joined({a.name, ": its own key again."});
  } else if (is(pressed, "d") || is(pressed, "D")) {
    std::erase_if(rules_, [](const KeyRule& r) { return !r.pad; });
    said_ = "Every key back to its own.";
  } else if (is(pressed, "\x1b")) {
    return false;
  }
  return true;
}

std::string KeysScreen::text() const {
  std::string text = "YOUR KEYS\n";
  for (std::size_t i = 0; i < kActions.size(); ++i) {
    std::string line = joined({i == chosen_ ? "> " : "  ", kActions[i].name});
    line.resize(20, ' ');
    const std::vector<std::string> keys = keys_of(i);
    if (i == chosen_ && asking_) {
      line += "press the key you want...";
    } else if (keys.empty()) {
      line += "(no key!)";
    } else {
      for (std::size_t k = 0; k < keys.size(); ++k) line.append(k ? ", " : "").append(keys[k]);
    }
    text.append(line).append("\n");
  }
  if (!said_.empty()) text.append(said_).append("\n");
  text += "Up, Down: choose  Enter: change  Del: its own  D: all own  Esc: done";
  return text;
}

}  // namespace kv
