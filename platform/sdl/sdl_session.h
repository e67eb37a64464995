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
};

}  // namespace kv
