/*
 * These tests drive audio sources without a sound device, either by stepping game time or by
 * pulling mixed samples straight out of Audio::Mix. Clips are built in memory as WAV bytes,
 * written as assets and loaded back, so the expected positions and sample values follow from known
 * input.
 */
#include "engine/audio/audio_source.h"

#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// A quarter of full scale: 8192 / 32768 = 0.25 in the mixed output at full volume.
constexpr std::int16_t kQuarter = 8192;

template <class... T>
std::string Bytes(T... values) {
  // The type of a value decides how many bytes it adds, so two-byte header fields must be passed
  // as std::uint16_t; a plain int would add four and shift all that follows.
  return (std::string(reinterpret_cast<const char*>(&values), sizeof(values)) + ...);
}

std::string Wav(const std::vector<std::int16_t>& samples, std::uint16_t channels = 1, int rate = Audio::kSampleRate) {
  const int size = static_cast<int>(samples.size()) * 2;
  // The RIFF size leaves out its own first 8 bytes: a header of 44 bytes less 8 is 36, plus the
  // sample data.
  std::string wav = "RIFF" + Bytes(36 + size) + "WAVEfmt " + Bytes(16, std::uint16_t{1}, channels, rate);
  wav += Bytes(rate * channels * 2, static_cast<std::uint16_t>(channels * 2), std::uint16_t{16}) + "data" + Bytes(size);
  for (const std::int16_t sample : samples) wav += Bytes(sample);
  return wav;
}

std::vector<float> Pull(int frames) {
  // Filled with 9, far outside the range of the mix, so a sample that Mix leaves unwritten shows
  // up.
  std::vector<float> samples(frames * Audio::kChannels, 9);
  Audio::Mix(samples);
  return samples;
}

class AudioSourceTest : public EngineTest {
 protected:
  Ref<AudioSource> SourceOf(const std::string& wav) {
    const std::string path = "Clip" + std::to_string(++_clips);
    assets.Write(path + ".wav", wav);
    const Ref<AudioSource> source = Scene::Create(path)->AddComponent<AudioSource>();
    source->SetClip(Resources::Load<AudioClip>(path));
    return source;
  }

  const std::string oneSecond = Wav(std::vector(Audio::kSampleRate, kQuarter));

 private:
  int _clips = 0;
};

TEST_F(AudioSourceTest, FollowsGameTimeWithoutADevice) {
  const Ref<AudioSource> source = SourceOf(oneSecond);
  source->PlayDelayed(0.5f);
  EXPECT_TRUE(source->IsPlaying());
  // The delay takes 0.5 of the 0.75 seconds, which leaves the position at 0.25; the 5 seconds
  // spent paused add nothing.
  StepSeconds(0.75f);
  source->Pause();
  StepSeconds(5);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_NEAR(source->Position(), 0.25f, 1e-3);

  source->UnPause();
  // 0.25 + 0.7 = 0.95 is still inside the one-second clip, and 0.1 more passes its end.
  StepSeconds(0.7f);
  EXPECT_TRUE(source->IsPlaying());
  StepSeconds(0.1f);
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  EXPECT_FALSE(source->IsPlaying());
  source->SetPosition(0.5f);
  source->Play();
  // 0.5 + 2.25 = 2.75, which wraps round the one-second clip to 0.75.
  StepSeconds(2.25f);
  EXPECT_NEAR(source->Position(), 0.75f, 1e-3);
  source->Object()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DelaysAndLoopsToTheSample) {
  // Two stereo frames, (0.5, -0.5) and (0.25, 0), which the volume of 0.5 halves.
  const Ref<AudioSource> source = SourceOf(Wav({2 * kQuarter, -2 * kQuarter, kQuarter, 0}, 2));
  source->SetLoop(true);
  source->SetVolume(0.5f);
  source->PlayDelayed(1.f / Audio::kSampleRate);
  EXPECT_THAT(Pull(2), ElementsAre(0, 0, 0.25f, -0.25f));
  // Goes on at the second frame, where the last pull stopped, and ends just after it, so nothing
  // is left to play once looping is off.
  EXPECT_THAT(Pull(3), ElementsAre(0.125f, 0, 0.25f, -0.25f, 0.125f, 0));
  source->SetLoop(false);
  EXPECT_THAT(Pull(3), Each(0));
}

TEST_F(AudioSourceTest, SumsSourcesBelowFullScaleAndStopsWithoutAClick) {
  std::vector<Ref<AudioSource>> sources;
  std::vector<float> levels;
  for (int count = 1; count <= 5; ++count) {
    sources.emplace_back(SourceOf(oneSecond))->Play();
    levels.push_back(Pull(1)[0]);
  }
  // Three sources add up plainly. A fourth would reach 1.0, so from there the sum is bent to stay
  // below full scale, yet a fifth must still raise it, which hard clipping would not do.
  EXPECT_THAT(levels, ElementsAre(0.25f, 0.5f, 0.75f, testing::Lt(0.99f), testing::Lt(1)));
  EXPECT_GT(levels[4], levels[3]);

  for (const Ref<AudioSource>& source : sources) source->Stop();
  const std::vector<float> fade = Pull(300);
  // Stopping must carry on from the last level and reach silence within 300 frames, since a sudden
  // jump to 0 would be heard as a click.
  EXPECT_NEAR(fade.front(), levels.back(), 0.01f);
  EXPECT_EQ(fade.back(), 0);
}

TEST_F(AudioSourceTest, NamesABrokenClipAndPlaysTheBakedOnes) {
  // An empty file, a bare tag, samples cut off at byte 99 and a rate of 8000 must all fail with an
  // error that names the file.
  for (const std::string& wav : {std::string(), std::string("RIFF"), oneSecond.substr(0, 99), Wav({1}, 1, 8000)}) {
    EXPECT_THAT(ErrorOf([&] { SourceOf(wav); }), HasSubstr(".wav: "));
  }
  EXPECT_GT(Resources::Load<AudioClip>("Audio/Music")->Length(), 10);
}

}  // namespace
}  // namespace shelvora
