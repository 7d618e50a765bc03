/*
 * Renders recipes to samples and measures what would be heard: pitch, timing, loudness and the
 * seam of a loop. Play lays changes over a small built-in recipe, while Shipped renders a recipe
 * that the audio table names. The measuring helpers read the samples directly, so no sound device
 * is involved.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <complex>
#include <span>

#include "bake/sound/sound_baker.h"

namespace shelvora::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path kAssets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";

/// Plays `notes` on a plain ringing sine, four steps a second; `changes` is laid over the recipe.
Stereo Play(const std::string& notes, const std::string& changes = "{}") {
  Json recipe = Json::parse(R"({"instruments": {"tone": [{"decay": 2}]}, "tracks": [{"instrument": "tone"}]})");
  recipe["tracks"][0]["notes"] = notes;
  // A merge patch joins objects key by key, replaces arrays whole and deletes what is null. So
  // "tone": null removes the instrument, and a patch with "tracks" discards the notes set above.
  recipe.merge_patch(Json::parse(changes));
  return RenderSound({"Test", recipe, kAssets, {}});
}

Stereo Shipped(const Json& tableEntry) {
  const std::string path = tableEntry.at("file");
  return RenderSound({path, ReadJson(kAssets / (path + ".sound.json")), kAssets, {}});
}

Json AudioTable() { return ReadJson(kAssets / "Json/Other/cfgAudio.json"); }

/// The frequency of the strongest semitone in the first 0.3 s.
double StrongestHertz(const Samples& samples) {
  // Tries each semitone from 110 Hz to 3520 Hz. The samples must last at least 0.3 s, and silence
  // gives 0.
  double strongest = 0, strongestHertz = 0;
  for (int semitone = -24; semitone <= 36; ++semitone) {
    const double hertz = 440 * std::exp2(semitone / 12.0);
    const std::complex<double> turn = std::polar(1.0, kTurn * hertz / kSampleRate);
    std::complex<double> sum;
    // Turning the running sum before each addition gives the same magnitude as correlating the
    // samples with a wave of that frequency.
    for (const double sample : std::span(samples).first(SampleCount(0.3))) sum = sum * turn + sample;
    if (std::abs(sum) > strongest) {
      strongest = std::abs(sum);
      strongestHertz = hertz;
    }
  }
  return strongestHertz;
}

float Peak(std::span<const float> samples) {
  // The projection only picks the sample; max returns it with its sign, hence the outer abs.
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(Sound, NotesAreInTune) {
  const struct {
    const char* note;
    double hertz;
  } cases[] = {{"A4", 440}, {"C4", 261.6}, {"F#5", 740}, {"Bb2", 116.5}};
  for (const auto& c : cases) {
    const Samples left = Play(c.note)[0];
    int cycles = 0;
    // One upward crossing a cycle, over one second, gives the frequency. The start from zero is
    // not counted, which the tolerance allows for.
    for (int i = 1; i < kSampleRate; ++i) cycles += left[i - 1] < 0 && left[i] >= 0;
    EXPECT_NEAR(cycles, c.hertz, 1.5) << c.note;
  }
}

TEST(Sound, RestsAndHoldsTakeTheirSteps) {
  const Samples left = Play(". A4 -*2 . A4", R"({"instruments": {"tone": [{"decay": 30, "release": 0.01}]}})")[0];
  std::string heard;
  for (int step = 0; step < 6; ++step) {
    // Listens 0.1 s into each step, when the 0.01 s release of an earlier note has died away.
    heard += Peak(std::span(left).subspan(SampleCount(step * 0.25 + 0.1), 200)) > 0.01 ? 'x' : '.';
  }
  EXPECT_EQ(heard, ".xxx.x");
}

TEST(Sound, ReachesTheAskedLoudnessButNeverClips) {
  // By the standard, a steady stereo tone near 1 kHz measures as many LUFS as its peak is below full scale.
  const Stereo steady = Play("B5 - -", R"({"loudness": -20, "instruments": {"tone": [{"decay": 30, "release": 1}]}})");
  EXPECT_NEAR(20 * std::log10(Peak(steady[0])), -20, 0.5);
  // A loudness of 0 would take the chord too high, so its peak stops at -1 dB, about 0.891.
  EXPECT_NEAR(Peak(Play("C4+E4+G4", R"({"loudness": 0})")[0]), DecibelsToGain(-1), 0.001);
}

TEST(Sound, ALoopRingsOnAcrossItsSeam) {
  const Samples left = Play(". . . C4", R"({"loop": true, "reverb": 0.3})")[0];
  // The ring of the last note does not lengthen the loop; it has to sound over the start instead.
  ASSERT_EQ(left.size(), SampleCount(1));
  const float before = Peak(std::span(left).last(200));
  EXPECT_NEAR(Peak(std::span(left).first(200)), before, before * 0.2);
  // Neighbouring samples of a sine differ by at most its peak times the angle of one sample, here
  // for C4 at 262 Hz. A larger jump at the seam would click.
  const double steepestStep = before * kTurn * 262 / kSampleRate;
  EXPECT_LT(std::abs(left.front() - left.back()), steepestStep * 1.2);
}

TEST(Sound, ShippedEffectsStartAndEndInSilence) {
  Json effects = AudioTable();
  effects.erase("bgm1");
  for (const Json& entry : effects) {
    for (const Samples& channel : Shipped(entry)) {
      EXPECT_EQ(channel.front(), 0) << entry;
      EXPECT_EQ(channel.back(), 0) << entry;
    }
  }
}

TEST(Sound, ShippedCombosRiseInPitch) {
  double previous = 0;
  for (int combo = 1; combo <= 8; ++combo) {
    // Pitches are compared in whole semitones, so a smaller rise between two combos fails.
    const double hertz = StrongestHertz(Shipped(AudioTable().at("combo" + std::to_string(combo)))[0]);
    EXPECT_GT(hertz, previous) << combo;
    previous = hertz;
  }
}

TEST(Sound, ABadRecipeSaysWhatIsWrong) {
  const struct {
    const char *notes, *changes, *message;
  } cases[] = {
      {"C4 H4", "{}", "track 1: \"H4\" is not a note"},
      {"C4*8 | C4*7 |", "{}", "inside bar 2"},
      {"$tune", "{}", "unknown phrase \"tune\""},
      {"$tune", R"({"phrases": {"tune": "C4 $tune"}})", "contains itself"},
      {". .", "{}", "no notes"},
      {"C4", R"({"tempo": 0})", "\"tempo\" must be a number from 20"},
      {"C4", R"({"instruments": {"tone": null}})", "unknown instrument \"tone\""},
      {"C4", R"({"instruments": {"tone": [{"decai": 1}]}})", "unknown field \"decai\""},
      {"C4", R"({"instruments": {"tone": [{"level": 0}]}})", "silent"},
      {"",
       R"({"loop": true, "tracks": [{"instrument": "tone", "notes": "x"}, {"instrument": "tone", "notes": "x ."}]})",
       "track 2: a loop's tracks must be equally long"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { Play(c.notes, c.changes); }, ThrowsMessage<std::exception>(HasSubstr(c.message)));
  }
}

}  // namespace
}  // namespace shelvora::bake
