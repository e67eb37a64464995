#pragma once

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/tone.h"

namespace kv {

// The test machine: a virtual clock, no window, no sound device.
class HeadlessBackend : public Backend, private ToneSink {
 public:
  Clock& clock() override { return clock_; }
  ToneSink& tones() override { return *this; }
  double start_time_of_day() const override { return 12 * 3600.0; }
  void pump(KeyBuffer&) override {}
  void present(const Screen&) override {}

 private:
  void play(const ToneEvent&) override {}
  VirtualClock clock_;
};

}  // namespace kv
