#pragma once

#include <vector>

#include "core/game.h"
#include "platform/backend.h"
#include "platform/clock/clock.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/tone.h"

namespace kv::test {

// A quiet test machine on the virtual clock that keeps every different picture it
// was shown, in order: what the player saw of an animation drawn between the waits
// of one operation. Keys come only from the key buffer; tones go nowhere.
class PictureLog final : public Backend, private ToneSink {
 public:
  Clock& clock() override { return clock_; }
  ToneSink& tones() override { return *this; }
  double start_time_of_day() const override { return 12 * 3600.0; }
  // (Neither recorded nor replayed here.)
  void set_start_time_of_day(double) override {}
  void set_key_tap(KeyTap*) override {}
  void pump(KeyBuffer&) override {}
  void present(const Screen& screen) override;

  const std::vector<Screen>& pictures() const { return pictures_; }
  void clear() { pictures_.clear(); }

 private:
  void play(const ToneEvent&) override {}

  VirtualClock clock_;
  std::vector<Screen> pictures_;
};

// The game on that machine, for calling single operations.
struct LoggedGame {
  PictureLog machine;
  Platform platform{machine};
  Game game{platform};
};

}  // namespace kv::test
