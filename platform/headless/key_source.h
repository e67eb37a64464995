#pragma once

namespace kv {

class KeyBuffer;

// Someone besides the script at the keyboard: the headless machine asks it at every
// presentation point, after the script's keys then due have gone in, so both type
// into the one type-ahead buffer in time order.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual void type_keys(double now, KeyBuffer& keys) = 0;
};

}  // namespace kv
