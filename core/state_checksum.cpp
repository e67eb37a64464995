/*
 * Runs the state text, the screen's mode and size, its pixels and its palette through one hash, in
 * an order that affects the result.
 */
#include "core/state_checksum.h"

#include <string>

#include "core/state_dump.h"

namespace kv {

namespace {

// 64-bit FNV-1a.
class Fnv1a {
 public:
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ULL;
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t state_checksum(const Game& g) {
  Fnv1a sum;
  const std::string state = state_json(g);
  sum.add(state.data(), state.size());
  const Screen& screen = g.p.screen;
  // Tells apart equal pixel bytes laid out as 320x200 and 200x320.
  const int shape[3] = {static_cast<int>(screen.mode()), screen.width(), screen.height()};
  sum.add(shape, sizeof shape);
  sum.add(screen.pixels(), static_cast<std::size_t>(screen.width() * screen.height()));
  for (const Rgb& c : screen.palette()) {
    // Copied out so that no padding in Rgb is hashed.
    const unsigned char rgb[3] = {c.r, c.g, c.b};
    sum.add(rgb, sizeof rgb);
  }
  return sum.value();
}

}  // namespace kv
