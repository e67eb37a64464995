#pragma once

#include <cstdint>

namespace kv {

// When a presentation point puts a new picture on the display, which shows one per
// refresh. Two kinds of point:
//  - a wait's start, when the game is about to sleep: the drawing before it is
//    finished (a frame of play, a letter of a title) and is shown at once, never held
//    back a refresh. It is left out only when a picture went out less than most of a
//    refresh ago (a burst of short waits).
//  - a point in passing (a key poll, a wait too short to sleep, a slice of a long
//    sleep): the picture may wait for the next wait's start, which comes within a
//    frame, so it is shown only when nothing was for a refresh and a half. A poll
//    thus never takes the refresh that the frame's finished drawing, made just after
//    it, needs.
// Nothing is shown when the picture is the one last shown and the window still holds it.
class ShowSchedule {
 public:
  enum class Point { wait_start, in_passing };

  explicit ShowSchedule(double refresh_s) : refresh_s_(refresh_s) {}

  // Whether the point shows the screen's picture of `generation` at `now`.
  bool should_show(Point point, std::uint64_t generation, double now) const;
  void shown(std::uint64_t generation, double now);
  // The window lost what it showed: the next point has a picture to show.
  void show_again() { stale_ = true; }

 private:
  double refresh_s_;
  bool stale_ = true;
  std::uint64_t generation_ = 0;
  double last_ = -1e9;  // when the last picture went out: long ago at first
};

}  // namespace kv
