/*
 * Keeps the texts laid over the picture and drops each one when its time is up. Nothing expires by
 * itself: at() does the clearing, so it has to be called regularly with the same clock as
 * notice().
 */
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

void OverlayState::warn(std::string text) {
  warnings_.push_back(std::move(text));
}

const WindowOverlay& OverlayState::at(double now) {
  if (!overlay_.notice.empty() && now >= notice_until_) overlay_.notice.clear();
  if (!overlay_.warning.empty() && now >= warning_until_) overlay_.warning.clear();
  // Expired warnings are cleared first, so new ones join only those still showing; their eight
  // seconds start here, not at warn().
  if (!warnings_.empty()) {
    for (const std::string& w : warnings_)
      overlay_.warning += (overlay_.warning.empty() ? "" : "\n") + w;
    warnings_.clear();
    warning_until_ = now + kWarningSeconds;
  }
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
