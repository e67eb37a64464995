#pragma once

namespace kv {

// SDL's video (and, when the machine has it, audio) for the life of the program.
// Throws SdlStartFailure when there is no real display: SDL would otherwise fall back
// to an off-screen driver and the game would run where nobody sees it.
class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  bool has_audio() const { return audio_; }

 private:
  bool audio_ = false;
};

}  // namespace kv
