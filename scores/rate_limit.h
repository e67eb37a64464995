#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace kv {

// How many submissions one address may make: `per_minute` a minute on average, up to
// that many at once. Each address has a bucket that refills at that rate.
class RateLimit {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RateLimit(double per_minute) : per_minute_(per_minute) {}

  // Takes one submission from `address`'s bucket: 0 when it may go ahead, else the
  // seconds until it may (for a Retry-After header).
  int take(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point at;
  };

  double per_minute_;
  std::mutex mutex_;
  std::map<std::string, Bucket> buckets_;
};

}  // namespace kv
