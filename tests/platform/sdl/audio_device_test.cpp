// The real audio device on SDL's dummy driver: while the game is silent SDL's audio
// thread sleeps on the device's lock instead of waking for every block, a tone wakes it
// at once, and closing the device while it sleeps ends at once. What the thread does is
// read from outside, from its context switches in /proc.
#include "platform/sdl/audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/clock/clock.h"

namespace kv {
namespace {

using namespace std::chrono_literals;

// How often SDL's audio thread has gone to sleep and woken so far; -1 while there is
// no such thread.
long long audio_thread_switches() {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (!name.starts_with("SDLAudioP")) continue;
    std::ifstream status(task.path() / "status");
    long long switches = 0;
    for (std::string line; std::getline(status, line);)
      if (line.starts_with("voluntary_ctxt_switches:") ||
          line.starts_with("nonvoluntary_ctxt_switches:"))
        switches += std::stoll(line.substr(line.find(':') + 1));
    return switches;
  }
  return -1;
}

// Checks `done` every 20 ms until it holds or a generous time has passed.
bool eventually(const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

class DummyAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    device_ = std::make_unique<AudioDevice>(clock_);
    ASSERT_TRUE(device_->has_device()) << SDL_GetError();
    ASSERT_TRUE(eventually([] { return audio_thread_switches() >= 0; }));
  }
  void TearDown() override {
    device_.reset();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }

  // The game's thread looks in as it does between frames; the audio thread has not
  // woken once over 150 ms (it would wake 15 times, a block every 10 ms).
  bool sleeping() {
    device_->rest_if_silent();
    const long long before = audio_thread_switches();
    std::this_thread::sleep_for(150ms);
    device_->rest_if_silent();
    return audio_thread_switches() == before;
  }
  void tone(double hz, double seconds) { device_->play({clock_.now(), hz, seconds}); }

  RealClock clock_;
  std::unique_ptr<AudioDevice> device_;
};

TEST_F(DummyAudio, SilenceLetsTheAudioThreadSleepAndAToneWakesIt) {
  ASSERT_TRUE(eventually([&] { return sleeping(); })) << "the audio thread wakes in silence";
  const long long asleep = audio_thread_switches();
  tone(1020, 0.1);
  // It renders the tone, its fade and a quarter second of silence: dozens of blocks.
  EXPECT_TRUE(eventually([&] { return audio_thread_switches() >= asleep + 20; }))
      << "the tone did not wake the audio thread";
  EXPECT_TRUE(eventually([&] { return sleeping(); })) << "no sleep after the tone";
}

TEST_F(DummyAudio, PausingAndGoingOnKeepTheSleepAndATone) {
  ASSERT_TRUE(eventually([&] { return sleeping(); }));
  device_->set_paused(true);
  EXPECT_TRUE(eventually([&] { return sleeping(); })) << "paused";
  device_->set_paused(false);
  EXPECT_TRUE(eventually([&] { return sleeping(); })) << "going on";
  const long long asleep = audio_thread_switches();
  tone(440, 0.05);
  EXPECT_TRUE(eventually([&] { return audio_thread_switches() >= asleep + 20; }));
}

// The device is closed while its thread sleeps on the lock, playing or paused: it
// ends (a hang here is the fault).
TEST_F(DummyAudio, ClosingWhileTheThreadSleepsEnds) {
  for (const bool paused : {false, true}) {
    ASSERT_TRUE(eventually([&] { return sleeping(); }));
    if (paused) {
      device_->set_paused(true);
      ASSERT_TRUE(eventually([&] { return sleeping(); }));
    }
    device_.reset();
    EXPECT_TRUE(eventually([] { return audio_thread_switches() == -1; })) << "the thread ended";
    device_ = std::make_unique<AudioDevice>(clock_);
    ASSERT_TRUE(eventually([] { return audio_thread_switches() >= 0; }));
  }
}

}  // namespace
}  // namespace kv
