#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/timing.h"
#include "platform/tone.h"
#include "platform/window/square_voice.h"

namespace kv {
namespace {

constexpr double kRate = 48000.0;

// What the device would play from game time 0 for `seconds`, rendered in blocks.
std::vector<float> play(const std::vector<ToneEvent>& tones, double seconds, int block = 256) {
  SquareVoice voice(kRate);
  for (const ToneEvent& t : tones) voice.schedule(t);
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < out.size(); i += static_cast<std::size_t>(block)) {
    const int n =
        static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(block), out.size() - i));
    voice.render(&out[i], n, static_cast<double>(i) / kRate);
  }
  return out;
}

std::size_t at(double seconds) {
  return static_cast<std::size_t>(seconds * kRate);
}

// Amplitude of the component at `hz` between two times (Hann-windowed Goertzel).
double amplitude_at(const std::vector<float>& x, double from, double to, double hz) {
  const std::size_t a = at(from);
  const std::size_t b = at(to);
  const double w = 2 * std::numbers::pi * hz / kRate;
  const double c = 2 * std::cos(w);
  double s1 = 0;
  double s2 = 0;
  for (std::size_t i = a; i < b; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i - a) /
                                             static_cast<double>(b - a));
    const double s0 = hann * x[i] + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2) / (static_cast<double>(b - a) / 4);
}

float peak(const std::vector<float>& x, double from, double to) {
  float p = 0;
  for (std::size_t i = at(from); i < at(to); ++i) p = std::max(p, std::fabs(x[i]));
  return p;
}

TEST(SquareVoice, AToneHasItsEnergyAtItsSoundingFrequency) {
  const std::vector<float> out = play({{0.1, 1020, 0.3}}, 0.5);
  const double hz = sounding_frequency(1020);  // 1020.68
  const double fundamental = amplitude_at(out, 0.15, 0.35, hz);
  EXPECT_GT(fundamental, 0.15);
  for (const double other : {500.0, 900.0, 1200.0, 2041.4})
    EXPECT_LT(amplitude_at(out, 0.15, 0.35, other), fundamental / 100) << other;
  // A square wave: the third harmonic at a third of the fundamental (less the speaker).
  const double third = amplitude_at(out, 0.15, 0.35, 3 * hz);
  EXPECT_GT(third, fundamental / 6);
  EXPECT_LT(third, fundamental / 2.5);

  int crossings = 0;
  for (std::size_t i = at(0.15); i < at(0.35); ++i) crossings += (out[i - 1] < 0) != (out[i] < 0);
  EXPECT_NEAR(crossings, 2 * hz * 0.2, 2);
}

TEST(SquareVoice, SoundsForItsLengthAndStartsAndEndsWithoutAClick) {
  const std::vector<float> out = play({{0.1, 1020, 0.3 * kTickSeconds}}, 0.2);
  const double end = 0.1 + 0.3 * kTickSeconds;
  EXPECT_LT(peak(out, 0.0, 0.0995), 1e-6f);
  EXPECT_GT(peak(out, 0.102, end - 0.002), 0.15f);
  EXPECT_LT(peak(out, end + 0.003, 0.2), 0.01f);
  // The first and last quarter millisecond are only a fraction of the full swing.
  const float full = peak(out, 0.102, end - 0.002);
  EXPECT_LT(peak(out, 0.0995, 0.10025), full * 0.4f);
  EXPECT_LT(peak(out, end + 0.00075, end + 0.001), full * 0.4f);
  // No jump from one sample to the next beyond what the wave itself makes.
  float steepest_inside = 0;
  for (std::size_t i = at(0.102); i < at(end - 0.002); ++i)
    steepest_inside = std::max(steepest_inside, std::fabs(out[i] - out[i - 1]));
  for (std::size_t i = at(0.099); i < at(0.102); ++i)
    EXPECT_LE(std::fabs(out[i] - out[i - 1]), steepest_inside);
  for (std::size_t i = at(end - 0.002); i < at(end + 0.003); ++i)
    EXPECT_LE(std::fabs(out[i] - out[i - 1]), steepest_inside);
}

TEST(SquareVoice, EveryGameToneStaysBelowHalfScaleWithoutOffset) {
  for (const double hz : {37.0, 50.0, 60.0, 130.0, 300.0, 800.0, 1500.0, 2840.0, 9000.0, 32767.0}) {
    const std::vector<float> out = play({{0.05, hz, 0.5}}, 0.6);
    EXPECT_LE(peak(out, 0, 0.6), SquareVoice::kPeak) << hz;
    double sum = 0;
    for (const float v : out) sum += v;
    EXPECT_NEAR(sum / static_cast<double>(out.size()), 0.0, 1e-3) << hz;
  }
}

TEST(SquareVoice, TheShotToneDoesNotAliasIntoTheAudibleRange) {
  const std::vector<float> out = play({{0.0, 2840, 0.5}}, 0.5);
  const double hz = sounding_frequency(2840);
  const double fundamental = amplitude_at(out, 0.1, 0.4, hz);
  // Where the harmonics above the limit would fold back to (harmonic k at k*f - m*rate).
  for (int k = 9; k < 60; k += 2) {
    double folded = std::fmod(k * hz, kRate);
    if (folded > kRate / 2) folded = kRate - folded;
    if (folded < 100 || folded > 8000) continue;
    EXPECT_LT(amplitude_at(out, 0.1, 0.4, folded), fundamental * 1e-3) << "harmonic " << k;
  }
}

TEST(SquareVoice, ATonesShorterThanAPeriodStillSounds) {
  const std::vector<float> out = play({{0.01, 60, 0.5 * kTickSeconds}}, 0.1);
  EXPECT_GT(peak(out, 0.01, 0.04), 0.2f);
}

TEST(SquareVoice, TonesBackToBackRunOnWithoutAGap) {
  const double first_end = 0.05 + 0.5 * kTickSeconds;
  const std::vector<float> out =
      play({{0.05, 600, 0.5 * kTickSeconds}, {first_end, 300, 0.1 * kTickSeconds}}, 0.2);
  // The 300 Hz tone's first half period after the change is as loud as the 600 Hz tone.
  EXPECT_GT(peak(out, first_end, first_end + 1.0 / 600), 0.8f * peak(out, 0.06, first_end));
}

TEST(SquareVoice, SilenceBetweenNotesIsSilent) {
  const std::vector<ToneEvent> tune = {
      {0.0, 440, 0.21875}, {0.21875, 0, 0.03125}, {0.25, 440, 0.21875}};
  const std::vector<float> out = play(tune, 0.5);
  EXPECT_LT(peak(out, 0.2255, 0.2495), 0.02f);
  EXPECT_GT(peak(out, 0.26, 0.46), 0.15f);
}

TEST(SquareVoice, TheBlockSizeDoesNotChangeTheSound) {
  const std::vector<ToneEvent> tones = {{0.0101, 1020, 0.0165}, {0.0266, 2840, 0.02}};
  const std::vector<float> a = play(tones, 0.1, 64);
  const std::vector<float> b = play(tones, 0.1, 1000);
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], 1e-6f) << i;
}

// A sound dies away to true silence: some time after its end every sample is exactly 0,
// the speaker's filters settled rather than creeping on in ever smaller numbers.
TEST(SquareVoice, ASoundDiesAwayToExactSilence) {
  for (const double hz : {60.0, 1020.0, 2840.0}) {
    const std::vector<float> out = play({{0.01, hz, 0.3 * kTickSeconds}}, 3.0, 480);
    const auto last_sound =
        std::find_if(out.rbegin(), out.rend(), [](float v) { return v != 0.0f; });
    const double quiet_from = static_cast<double>(out.rend() - last_sound) / kRate;
    EXPECT_LT(quiet_from, 1.0) << hz << " Hz";
  }
}

}  // namespace
}  // namespace kv
