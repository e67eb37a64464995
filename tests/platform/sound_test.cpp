/*
 * Checks a one-voice speaker by the events it leaves in a headless backend's log, with start,
 * length and frequency measured on that backend's own clock. Tones and tunes share the voice, so
 * most checks compare an event's start with the end of the one before, and the clock with the
 * moment a call returns. The later tests need no backend: they call the note table, the tune
 * reader and the timer's frequency rule directly.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/music.h"
#include "platform/platform.h"
#include "platform/tone.h"

namespace kv {
namespace {

class Voice : public ::testing::Test {
 protected:
  const std::vector<ToneEvent>& log() const { return backend.sound_log(); }
  // Tunes also log their silences, as events of frequency 0. Dropping them leaves the notes alone,
  // while log() keeps both for checks that events follow each other without gaps.
  std::vector<ToneEvent> tones() const {
    std::vector<ToneEvent> out;
    for (const ToneEvent& t : log())
      if (t.frequency_hz > 0) out.push_back(t);
    return out;
  }
  static double end_of(const ToneEvent& t) { return t.start_s + t.length_s; }

  // The backend is declared before the platform because members are built in declaration order and
  // the platform is constructed from it.
  HeadlessBackend backend;
  Platform p{backend};
};

TEST_F(Voice, ATonePlaysWhileTheGameGoesOn) {
  p.timing.busy_pause(1000);
  const double start = p.timing.now();
  p.sound.play_tone(60, 0.5f);
  EXPECT_EQ(p.timing.now(), start);
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0].start_s, start);
  EXPECT_EQ(log()[0].frequency_hz, 60.0);
  EXPECT_NEAR(log()[0].length_s, 0.5 * kTickSeconds, 1e-12);  // about 27 ms
}

TEST_F(Voice, ASecondToneWaitsForTheFirstToEnd) {
  p.sound.play_tone(600, 0.5f);
  p.sound.play_tone(300, 0.1f);
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log()[1].frequency_hz, 300.0);
  EXPECT_DOUBLE_EQ(log()[1].start_s, end_of(log()[0]));
  // A second call holds the caller until the first tone is about to end, give or take one timer
  // step, and then returns without waiting for its own tone.
  EXPECT_GE(p.timing.now(), end_of(log()[0]) - Sound::kTimerStepSeconds);
  EXPECT_LT(p.timing.now(), end_of(log()[1]));
}

TEST_F(Voice, TheHeartSweepTakesAboutThreeAndAHalfTicks) {
  const double start = p.timing.now();
  // 800 to 1500 in steps of 20 makes 36 tones of a tenth of a tick, so the sound lasts 3.6 ticks.
  // The last call returns as its tone begins, so the caller spends only 35 tenths, or 3.5 ticks.
  for (int f = 800; f <= 1500; f += 20) p.sound.play_tone(static_cast<float>(f), 0.1f);
  ASSERT_EQ(log().size(), 36u);
  for (std::size_t i = 1; i < log().size(); ++i) {
    EXPECT_EQ(log()[i].frequency_hz, 800.0 + 20.0 * static_cast<double>(i));
    EXPECT_DOUBLE_EQ(log()[i].start_s, end_of(log()[i - 1]));
  }
  EXPECT_NEAR(end_of(log().back()) - start, 36 * double(0.1f) * kTickSeconds, 1e-9);
  EXPECT_NEAR(p.timing.now() - start, 3.5 * kTickSeconds, 0.002);
}

// Frequencies are rounded with halves to even before the range check: 36.5 becomes 36 and is
// dropped, 37.5 becomes 38 and sounds. Lengths of zero, below zero or 65536 log nothing either.
TEST_F(Voice, TonesOutsideTheVoicesRangePlayNothing) {
  p.sound.play_tone(36.5f, 1);  // rounds to 36
  p.sound.play_tone(32768, 1);
  p.sound.play_tone(1000, 0);
  p.sound.play_tone(1000, -1);
  p.sound.play_tone(1000, 65536);
  EXPECT_TRUE(log().empty());
  p.sound.play_tone(37.5f, 1);  // rounds to 38
  p.sound.play_tone(32767, 0.01f);
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log()[0].frequency_hz, 38.0);
}

TEST_F(Voice, TheBellIsAShortBeepOnTheSameVoice) {
  p.sound.play_tone(1020, 0.3f);
  p.sound.bell();
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log()[1].frequency_hz, Sound::kBellHz);
  EXPECT_DOUBLE_EQ(log()[1].start_s, end_of(log()[0]));
  EXPECT_GT(log()[1].length_s, 0.1);
  EXPECT_LT(log()[1].length_s, 0.3);
}

TEST_F(Voice, EighthNotesOfOctaveTwo) {
  const double start = p.timing.now();
  p.sound.play_music("O2");
  p.sound.play_music("MFL8AAABBBCCCDDD");
  // An octave runs from C up to B, so the C after B drops to 262. An eighth note takes 0.25 s, of
  // which 7/8 (0.21875 s) sounds and 0.03125 s is silent; twelve of them make 3 s.
  const std::vector<double> expected = {440, 440, 440, 494, 494, 494, 262, 262, 262, 294, 294, 294};
  const std::vector<ToneEvent> notes = tones();
  ASSERT_EQ(notes.size(), expected.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].frequency_hz, expected[i]) << i;
    EXPECT_NEAR(notes[i].length_s, 0.21875, 1e-12);
    EXPECT_NEAR(notes[i].start_s - start, 0.25 * static_cast<double>(i), 1e-9);
  }
  EXPECT_NEAR(p.timing.now() - start, 3.0, 1e-9);  // after the last closing silence
  EXPECT_DOUBLE_EQ(end_of(log().back()), p.timing.now());
}

TEST_F(Voice, TheOctaveCarriesOverToTheNextTune) {
  // The O3 set here must still hold in the second call, which names no octave: G is 784 there, as
  // in octave 3. A half note lasts 1 s and sounds for 0.875 s.
  p.sound.play_music("MFO3L4C");
  const double start = p.timing.now();
  p.sound.play_music("L2GAG");
  const std::vector<ToneEvent> notes = tones();
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[1].frequency_hz, 784.0);
  EXPECT_EQ(notes[2].frequency_hz, 880.0);
  EXPECT_EQ(notes[3].frequency_hz, 784.0);
  EXPECT_NEAR(notes[1].length_s, 0.875, 1e-12);
  EXPECT_NEAR(p.timing.now() - start, 3.0, 1e-9);
}

TEST_F(Voice, ATuneFollowsATone) {
  p.sound.play_tone(150, 1);
  p.sound.play_music("O4C");
  ASSERT_EQ(tones().size(), 2u);
  EXPECT_DOUBLE_EQ(tones()[1].start_s, end_of(tones()[0]));
  EXPECT_DOUBLE_EQ(p.timing.now(), end_of(log().back()));
}

TEST_F(Voice, ALongTuneWaitsForRoomAndStaysBackToBack) {
  const double start = p.timing.now();
  p.sound.play_music("L16" + std::string(100, 'C'));
  // Each of the 100 notes logs a tone and a silence, hence 200 events, and a sixteenth lasts 0.125
  // s.
  ASSERT_EQ(log().size(), 200u);
  for (std::size_t i = 1; i < log().size(); ++i)
    EXPECT_DOUBLE_EQ(log()[i].start_s, end_of(log()[i - 1]));
  EXPECT_NEAR(p.timing.now() - start, 100 * 0.125, 1e-9);
}

TEST(NoteFrequency, TheGamesNotes) {
  struct Row {
    int octave;
    int c, d, g, a, b;
  };
  // The second argument counts semitones above C, so 9 is A, and each octave up doubles the pitch
  // before rounding to whole hertz.
  for (const Row r : {Row{2, 262, 294, 392, 440, 494}, Row{3, 523, 587, 784, 880, 988},
                      Row{4, 1047, 1175, 1568, 1760, 1976}}) {
    EXPECT_EQ(note_frequency(r.octave, 0), r.c);
    EXPECT_EQ(note_frequency(r.octave, 2), r.d);
    EXPECT_EQ(note_frequency(r.octave, 7), r.g);
    EXPECT_EQ(note_frequency(r.octave, 9), r.a);
    EXPECT_EQ(note_frequency(r.octave, 11), r.b);
  }
  EXPECT_EQ(note_frequency(6, 0), 4186);
  EXPECT_EQ(note_frequency(0, 0), 65);  // 65.406
}

TEST(ReadMusic, SharpsFlatsCaseAndBlanks) {
  MusicSettings s;
  const MusicReading r = read_music("o2 a c# d+ e- c- b# mf l8 g", s);
  EXPECT_TRUE(r.problems.empty());
  std::vector<int> hz;
  for (const MusicNote& n : r.notes) hz.push_back(n.frequency_hz);
  // Flats and sharps cross the octave's edge: c- is the B below (247) and b# the C above (523),
  // yet the octave setting stays 2. The l8 comes last, so it shortens only the g.
  EXPECT_EQ(hz, (std::vector<int>{440, 277, 311, 311, 247, 523, 392}));
  EXPECT_EQ(s.octave, 2);
  EXPECT_EQ(s.length, 8);
  EXPECT_NEAR(r.notes[0].tone_s + r.notes[0].rest_s, 0.5, 1e-12);  // a quarter note
  EXPECT_NEAR(r.notes[6].rest_s, 0.03125, 1e-12);
}

TEST(ReadMusic, CommandsItDoesNotKnowAreSkippedAndReported) {
  MusicSettings s;
  const MusicReading r = read_music("O7 L0 L65 O X MB T200 C", s);
  // Seven of the eight items are refused and C alone is good. Out-of-range O and L values leave
  // the settings at 4, so C sounds at 1047.
  EXPECT_EQ(r.problems.size(), 7u);
  EXPECT_EQ(s.octave, 4);
  EXPECT_EQ(s.length, 4);
  ASSERT_FALSE(r.notes.empty());
  EXPECT_EQ(r.notes.back().frequency_hz, 1047);
}

TEST(SoundingFrequency, TheTimerDivisorRule) {
  EXPECT_NEAR(sounding_frequency(1020), 1193180.0 / 1169, 1e-9);
  EXPECT_NEAR(sounding_frequency(2840), 1193180.0 / 420, 1e-9);
  EXPECT_NEAR(sounding_frequency(37), 1193180.0 / 32248, 1e-9);
  EXPECT_EQ(sounding_frequency(0), 0.0);
}

}  // namespace
}  // namespace kv
