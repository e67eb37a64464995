#include "platform/window/show_schedule.h"

namespace kv {

namespace {
// The shortest time between two pictures, in refreshes, at each kind of point.
constexpr double kAfterWaitStart = 0.9;
constexpr double kInPassing = 1.5;
}  // namespace

bool ShowSchedule::should_show(Point point, std::uint64_t generation, double now) const {
  if (!stale_ && generation == generation_) return false;
  const double spacing = point == Point::wait_start ? kAfterWaitStart : kInPassing;
  return now - last_ >= spacing * refresh_s_;
}

void ShowSchedule::shown(std::uint64_t generation, double now) {
  generation_ = generation;
  last_ = now;
  stale_ = false;
}

}  // namespace kv
