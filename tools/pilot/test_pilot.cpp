#include "tools/pilot/test_pilot.h"

#include "platform/keyboard.h"
#include "tools/pilot/bonus_moves.h"
#include "tools/pilot/play_moves.h"
#include "tools/pilot/screen_phase.h"

namespace kv {
namespace {

// Shorter than any frame or bonus pass, so every one of them can have its key; but a
// loop that throws waiting keys away sees the buffer empty before the next comes.
constexpr double kKeyGap = 0.005;

}  // namespace

std::string TestPilot::next_key(double now, const KeyBuffer& keys) {
  watch_.see(state_);
  if (!keys.empty() || (typed_ && now - last_typed_ < kKeyGap)) return {};
  std::string key = choose_key();
  if (key.empty()) return {};
  typed_ = true;
  last_typed_ = now;
  return key;
}

std::string TestPilot::choose_key() {
  switch (read_phase(screen_)) {
    case ScreenPhase::question:
      return "n";
    case ScreenPhase::key_wait:
      return "\r";
    case ScreenPhase::bonus:
      return move_key(bonus_move(state_));
    case ScreenPhase::play:
      return move_key(play_move(state_, screen_, watch_));
    case ScreenPhase::watching:
      break;
  }
  return {};
}

}  // namespace kv
