// The voice as the sound card plays it, block after block on the game's clock: after a
// while of silence it rests (the card's thread may then be held), and a tone after a
// rest sounds exactly as it would have without one.
#include "platform/window/clocked_voice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/clock/clock.h"

namespace kv {
namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 480;  // 10 ms
constexpr double kBlockSeconds = static_cast<double>(kBlock) / kRate;

// A card that asks for a block every 10 ms of the game's clock.
class Card {
 public:
  Card() : voice_(clock_, kRate, kBlock) {}

  // The next block, the clock moving on by its length.
  std::vector<float> block() {
    std::vector<float> out(kBlock);
    voice_.render(out.data(), kBlock);
    clock_.sleep_until(clock_.now() + kBlockSeconds);
    return out;
  }
  // Blocks for `seconds`, end to end.
  std::vector<float> play(double seconds) {
    std::vector<float> all;
    for (double t = 0; t < seconds - 1e-9; t += kBlockSeconds) {
      const std::vector<float> b = block();
      all.insert(all.end(), b.begin(), b.end());
    }
    return all;
  }
  // The card's thread held for `seconds`: no blocks, the clock goes on.
  void held(double seconds) { clock_.sleep_until(clock_.now() + seconds); }
  // Blocks until the voice rests (at most `seconds` of them); the time that took.
  double until_resting(double seconds) {
    double t = 0;
    while (!voice_.resting() && t < seconds) {
      block();
      t += kBlockSeconds;
    }
    return t;
  }

  VirtualClock clock_;
  ClockedVoice voice_;
};

bool all_zero(const std::vector<float>& v) {
  return std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; });
}

TEST(ClockedVoiceRest, RestsOnlyAfterAQuarterSecondOfSilence) {
  Card card;
  EXPECT_FALSE(card.voice_.resting());
  const double took = card.until_resting(5.0);
  EXPECT_NEAR(took, ClockedVoice::kRestAfterSeconds, kBlockSeconds + 1e-9);
  EXPECT_TRUE(card.voice_.resting());
  EXPECT_TRUE(all_zero(card.block()));
  EXPECT_TRUE(card.voice_.resting()) << "it goes on resting";
}

// Not while a tone waits to start, sounds, or dies away: only a quarter second after
// the last sample that was not 0.
TEST(ClockedVoiceRest, NotWhileAToneWaitsSoundsOrDiesAway) {
  for (const double hz : {60.0, 1020.0, 2840.0}) {
    Card card;
    card.until_resting(5.0);
    ASSERT_TRUE(card.voice_.resting());
    const double start = card.clock_.now() + 0.5;
    card.voice_.schedule({start, hz, 0.1});
    EXPECT_FALSE(card.voice_.resting()) << "handed in";
    double last_sound = -1.0;
    double rested_at = -1.0;
    while (card.clock_.now() < start + 5.0) {
      const double at = card.clock_.now();
      const std::vector<float> b = card.block();
      if (!all_zero(b)) last_sound = at + kBlockSeconds;
      if (card.voice_.resting()) {
        rested_at = card.clock_.now();
        break;
      }
    }
    ASSERT_GT(last_sound, start) << hz << " Hz: the tone sounded";
    ASSERT_GT(rested_at, 0.0) << hz << " Hz: the voice came to rest";
    EXPECT_GE(rested_at - last_sound, ClockedVoice::kRestAfterSeconds - 1e-9) << hz << " Hz";
    EXPECT_LT(rested_at - last_sound, ClockedVoice::kRestAfterSeconds + 2 * kBlockSeconds)
        << hz << " Hz";
  }
}

// The card's thread was held for seconds; the game hands in a tone at its own time and
// the card goes on, asking for one block or (a card whose buffer ran dry) two at once.
// What it plays is what a card that never stopped plays, sample for sample, from the
// silence before the tone through its fade in, its whole length and its fade out.
TEST(ClockedVoiceRest, AToneAfterARestSoundsInFullFromItsStart) {
  struct Case {
    double held;
    bool refills;  // the card asks for an extra block at once
  };
  for (const auto [held, refills] :
       {Case{0.3, false}, Case{2.0, false}, Case{30.0, false}, Case{2.0, true}}) {
    Card rested;
    Card steady;
    rested.until_resting(5.0);
    ASSERT_TRUE(rested.voice_.resting());
    const double before_hold = rested.clock_.now();
    rested.held(held);
    // The card that never stopped has played through the same time.
    steady.play(rested.clock_.now());
    ASSERT_NEAR(steady.clock_.now(), rested.clock_.now(), 1e-9);

    const ToneEvent tone{rested.clock_.now(), 1020, 0.1};
    rested.voice_.schedule(tone);
    steady.voice_.schedule(tone);
    if (refills) {
      std::vector<float> extra(kBlock);
      rested.voice_.render(extra.data(), kBlock);
      ASSERT_TRUE(all_zero(extra)) << "the block before the tone";
    }
    const std::vector<float> a = rested.play(0.3);
    const std::vector<float> b = steady.play(0.3);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
      ASSERT_NEAR(a[i], b[i], 1e-5f)
          << "held " << held << " s, refilling " << refills << ", sample " << i;

    // And that is the tone, whole: silence first, then its length of sound.
    const auto first = std::find_if(a.begin(), a.end(), [](float v) { return v != 0.0f; });
    ASSERT_NE(first, a.end()) << "held " << held << " s (from " << before_hold << " s)";
    float loudest = 0;
    int loud = 0;
    for (const float v : a) {
      loudest = std::max(loudest, std::fabs(v));
      loud += std::fabs(v) > 0.1f;
    }
    EXPECT_GT(first - a.begin(), 0) << "it starts from silence";
    EXPECT_GT(loudest, 0.15f);
    EXPECT_GT(loud, static_cast<int>(0.09 * kRate * 0.5)) << "sounds for its length";
  }
}

}  // namespace
}  // namespace kv
