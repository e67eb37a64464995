#include "platform/keyboard.h"

#include "platform/timing.h"

namespace kv {

void KeyBuffer::push(std::string key) {
  if (keys_.size() < kCapacity) keys_.push_back(std::move(key));
}
std::string KeyBuffer::pop() {
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

std::string Keyboard::poll_key() {
  timing_.charge_empty_poll();
  return buffer_.pop();
}
void Keyboard::flush_keys() {
  for (int i = 0; i < 34; ++i) poll_key();
}
std::string Keyboard::input_text(std::string_view) { return {}; }

}  // namespace kv
