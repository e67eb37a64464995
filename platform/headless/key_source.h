#pragma once

#include <string>

namespace kv {

class KeyBuffer;

// Someone besides the script at the keyboard: the headless machine asks it at every
// presentation point, after the script's keys then due have gone in, for the key it
// types now ("" for none); the machine puts it into the one type-ahead buffer and
// into the recording, as it does the script's keys.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual std::string next_key(double now, const KeyBuffer& keys) = 0;
};

}  // namespace kv
