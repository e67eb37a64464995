#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kv {

// Writes "kestrav: TEXT" on standard error.
void print_message(const std::string& text);

// What the game warns the player of while it plays on (settings it could not read or
// write): each warning goes to standard error at once, and over the picture as soon as
// a window shows it, those said before the window opened too.
class Warnings {
 public:
  using Show = std::function<void(const std::string&)>;

  void warn(const std::string& text);
  // From now on warnings are shown by `show` too (the ones said before first); nullptr:
  // no longer.
  void show_in(Show show);

 private:
  std::vector<std::string> kept_;  // said before a window showed them
  Show show_;
};

}  // namespace kv
