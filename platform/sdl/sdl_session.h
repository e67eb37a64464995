#pragma once

namespace kv {

// SDL's video for the life of the program.
// Throws WindowStartFailure when there is no real display: SDL would otherwise fall back
// to an off-screen driver and the game would run where nobody sees it.
class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // A window could not be closed (the display took it away): SDL is not shut down,
  // for it would try to close that window again; the program's end frees it all.
  void leave_open() { leave_open_ = true; }

 private:
  bool leave_open_ = false;
};

}  // namespace kv
