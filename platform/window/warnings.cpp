/*
 * Sends each warning to standard error at once, then to the window's callback, or into a list that
 * show_in later empties in order.
 */
#include "platform/window/warnings.h"

#include <cstdio>

namespace kv {

void print_message(const std::string& text) {
  std::fprintf(stderr, "kestrav: %s\n", text.c_str());
}

void Warnings::warn(const std::string& text) {
  print_message(text);
  if (show_)
    show_(text);
  else
    kept_.push_back(text);
}

void Warnings::show_in(Show show) {
  show_ = std::move(show);
  if (!show_) return;
  for (const std::string& text : kept_) show_(text);
  kept_.clear();
}

}  // namespace kv
