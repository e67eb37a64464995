#pragma once

#include <string>
#include <vector>

#include "platform/window/window_overlay.h"

namespace kv {

// What the window lays over the picture as time goes: a notice stays about two
// seconds; warnings eight from when they are first shown, each under those before it
// (a new one keeps them all another eight); the pause banner while paused, the
// replay's mark for the whole replay. Times are seconds of a clock that runs while the
// game is paused.
class OverlayState {
 public:
  static constexpr double kNoticeSeconds = 2.0;
  static constexpr double kWarningSeconds = 8.0;

  // Shows `text` from `now` for kNoticeSeconds, in place of any notice before it.
  void notice(std::string text, double now);
  // Shows `text` for kWarningSeconds from the next look at the overlay, on lines of its
  // own under the warnings still shown.
  void warn(std::string text);
  void set_paused(bool paused) { overlay_.paused = paused; }
  // A screen of the window's own over the picture; empty: none.
  void set_panel(std::string text) { overlay_.panel = std::move(text); }
  // The mark of a replay shown `speed` times as fast as it was played.
  void mark_replay(double speed);
  // The overlay at `now` (a notice gone once its time is up).
  const WindowOverlay& at(double now);

 private:
  WindowOverlay overlay_;
  double notice_until_ = 0.0;
  std::vector<std::string> warnings_;  // the warnings not yet shown
  double warning_until_ = 0.0;
};

// The mark a replay shows: "REPLAY", with its speed when that is not 1 ("REPLAY 4x",
// "REPLAY 0.5x").
std::string replay_mark(double speed);

}  // namespace kv
