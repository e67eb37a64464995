#include "platform/headless/headless_backend.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "platform/program_end.h"

namespace kv {

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : options_(std::move(options)) {
  std::stable_sort(options_.keys.begin(), options_.keys.end(),
                   [](const ScriptedKey& a, const ScriptedKey& b) { return a.time_s < b.time_s; });
}

Clock& HeadlessBackend::clock() {
  if (options_.real_time) return real_clock_;
  return virtual_clock_;
}

void HeadlessBackend::pump(KeyBuffer& keys) {
  const double now = clock().now();
  while (next_key_ < options_.keys.size() && options_.keys[next_key_].time_s <= now)
    keys.push(options_.keys[next_key_++].key);
}

void HeadlessBackend::present(const Screen&) {
  if (options_.until_s && clock().now() >= *options_.until_s) {
    reached_until_ = true;
    throw ProgramEnd{};
  }
}

void HeadlessBackend::type_at(double time_s, std::string key) {
  ScriptedKey k{time_s, std::move(key)};
  const auto at = std::upper_bound(
      options_.keys.begin() + static_cast<std::ptrdiff_t>(next_key_), options_.keys.end(), k,
      [](const ScriptedKey& a, const ScriptedKey& b) { return a.time_s < b.time_s; });
  options_.keys.insert(at, std::move(k));
}

}  // namespace kv
