#include "scores/rate_limit.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Buckets full again are forgotten once there are this many, so that the map stays
// small however many addresses come.
constexpr std::size_t kBucketsKept = 10000;

}  // namespace

int RateLimit::take(const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const double per_second = per_minute_ / 60.0;
  const auto refilled = [&](const Bucket& b) {
    const double seconds = std::chrono::duration<double>(now - b.at).count();
    return std::min(per_minute_, b.tokens + seconds * per_second);
  };
  if (buckets_.size() >= kBucketsKept)
    std::erase_if(buckets_,
                  [&](const auto& entry) { return refilled(entry.second) >= per_minute_; });
  auto [it, fresh] = buckets_.try_emplace(address, Bucket{per_minute_, now});
  Bucket& b = it->second;
  b.tokens = refilled(b);
  b.at = now;
  if (b.tokens >= 1.0) {
    b.tokens -= 1.0;
    return 0;
  }
  return std::max(1, static_cast<int>(std::ceil((1.0 - b.tokens) / per_second)));
}

}  // namespace kv
