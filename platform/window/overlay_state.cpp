#include "platform/window/overlay_state.h"

#include <charconv>

namespace kv {

void OverlayState::notice(std::string text, double now) {
  overlay_.notice = std::move(text);
  notice_until_ = now + kNoticeSeconds;
}

void OverlayState::mark_replay(double speed) {
  overlay_.mark = replay_mark(speed);
}

const WindowOverlay& OverlayState::at(double now) {
  if (!overlay_.notice.empty() && now >= notice_until_) overlay_.notice.clear();
  return overlay_;
}

std::string replay_mark(double speed) {
  if (speed == 1.0) return "REPLAY";
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, speed);
  if (error != std::errc{}) return "REPLAY";
  return "REPLAY " + std::string(text, end) + "x";
}

}  // namespace kv
