/*
 * Tests sound effects that take a row of sources in turn, and a music source that remembers what
 * it was asked to play. Two sound keys share one file; only "rare" has an interval, during which
 * it is locked after playing.
 */
#include "framework/audio_mgr.h"

#include "data/records/db.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

class Sounds : public EngineTest {
 protected:
  Sounds() {
    assets.Write("Json/Other/cfgAudio.json", fmt::format(R"({{"long": {{"file": "{0}", "volume": 0.4}},
        "rare": {{"file": "{0}", "interval": 0.5}}}})",
                                                         "Audio/Music"));
    DB::Init();
    audio = AudioMgr::I();
    audio->Initialize();
  }

  Ref<AudioSource> Source(const char* name) const { return audio->Object()->Find(name)->GetComponent<AudioSource>(); }

  Ref<AudioMgr> audio;
};

TEST_F(Sounds, TakeTheSourcesInTurnAndALockedKeyOnlySilencesItsSource) {
  audio->PlaySound("long");
  // "long" took source 0 and the first "rare" plays on source 1. The other three are locked, but
  // each still uses up a source, 2 to 4, so the next call comes round to source 0 and silences it.
  for (int i = 0; i < 4; ++i) audio->PlaySound("rare");
  EXPECT_TRUE(Source("sound_0")->IsPlaying() && Source("sound_1")->IsPlaying());
  EXPECT_FALSE(Source("sound_2")->IsPlaying());
  audio->PlaySound("rare");
  EXPECT_FALSE(Source("sound_0")->IsPlaying());

  StepSeconds(0.6f);
  audio->StopSoundAll();
  audio->PlaySound("rare");
  audio->SetSoundOn(false);
  audio->PlaySound("long");
  // Switching sound off blocks new sounds but lets this one play on.
  EXPECT_TRUE(Source("sound_1")->IsPlaying());
  EXPECT_FALSE(Source("sound_2")->IsPlaying());
}

TEST_F(Sounds, MusicGoesOnWhenAskedAgainAndStartsOverAfterAPause) {
  const Ref<AudioSource> music = Source("music");
  audio->SetMusicOn(false);
  audio->PlayMusic("long");
  EXPECT_FALSE(music->IsPlaying());
  // Starts the music asked for while it was off.
  audio->SetMusicOn(true);
  StepSeconds(1);
  audio->PlayMusic("long");
  EXPECT_NEAR(music->Position(), 1, 0.01);

  audio->PauseMusic();
  audio->ResumeMusic();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->Position(), 0);
  EXPECT_EQ(music->Volume(), 0.4f);
}

}  // namespace
}  // namespace shelvora
