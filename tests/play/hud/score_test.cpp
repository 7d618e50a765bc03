/*
 * Checks what a fuse or a mismatch does to the stars, the combo bar, the hearts and the top bar,
 * and when an ad may come between fuses. The combo and hearts are read from what the HUD shows,
 * and time is moved on by stepping frames or by emitting GameTimeChange. InLevelInterstitial
 * builds on the Score fixture and shortens nothing: it sets its own ad intervals once the level is
 * entered.
 */
#include "data/config/constants.h"
#include "engine/scene/template.h"
#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "level/score/combo_control.h"
#include "level/score/star_control.h"
#include "support/play/hud_test.h"
#include "toolkit/effects/particle_system_info.h"
#include "toolkit/effects/ui_grayscale_image.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

class Score : public HudTest {
 protected:
  static float ComboBar() { return Hud("RootView/comboView/Fill").GetComponent<Image>()->FillAmount(); }
  static bool IsFlashing() { return Hud("RootView/RedFlash").IsActive(); }
  // One flag for each heart in the order of the node tree; a lost heart is grey, and the last one
  // goes first.
  static std::vector<bool> GreyHearts() {
    std::vector<bool> grey;
    for (const auto& heart : Hud("RootView/healthView").GetComponentsInChildren<UIGrayscaleImage>()) {
      grey.push_back(heart->Grayscale());
    }
    return grey;
  }
  // Each call moves the game on by 0.2 seconds, so tests that ask repeatedly set a long window
  // that cannot run out meanwhile.
  bool ComboWindowRuns() {
    const float before = ComboBar();
    StepSeconds(0.2f);
    return ComboBar() < before;
  }
};

TEST_F(Score, AChainEarnsUpToElevenStarsWithinShrinkingWindows) {
  EnterAtRest();
  level_const::ComboMaxTime = 10;
  level_const::ComboReduceTime = 2;
  level_const::ComboMinTime = 3;
  ComboControl& combo = GameMgr::I()->ComboControl();

  EXPECT_EQ(combo.Combo(), 1);
  StepSeconds(11);  // the first fuse opens no window that could run out
  EXPECT_EQ(TextOf("comboTex"), "");

  int stars = 1;
  // The window is 10 - 2 = 8 seconds after the second fuse, then 6 and 4; the next step would give
  // 2, which the minimum lifts to 3. The label lags the stars by one: a fuse that earns 2 reads
  // "Combo X1".
  for (const float window : {8.f, 6.f, 4.f, 3.f, 3.f}) {
    EXPECT_EQ(combo.Combo(), ++stars);
    EXPECT_EQ(TextOf("comboTex"), "Combo X" + std::to_string(stars - 1));
    // Three quarters of the window leave a quarter of the bar and keep the chain alive for the
    // next fuse.
    StepSeconds(window * 0.75f);
    EXPECT_NEAR(ComboBar(), 0.25f, 0.01f);
  }
  // These fuses follow without a pause, so just the cap of 11 can stop the count, as the repeated
  // last value shows.
  for (const int earned : {7, 8, 9, 10, 11, 11}) EXPECT_EQ(combo.Combo(), earned);

  // Slightly longer than the shortest window, which ends the chain: the label empties and the next
  // fuse earns 1 again.
  StepSeconds(3.1f);
  EXPECT_EQ(TextOf("comboTex"), "");
  EXPECT_EQ(combo.Combo(), 1);
}

TEST_F(Score, TheComboWindowStandsStillInAPauseAndRunsAgainAfterARevive) {
  EnterAtRest();
  // Long enough that the window outlasts all the waits below and a still bar can mean nothing but
  // a hold.
  level_const::ComboMaxTime = 100;
  PickPair();
  PickPair();
  EXPECT_TRUE(ComboWindowRuns());

  Click("pauseButton");
  EXPECT_FALSE(ComboWindowRuns());
  Click("closeButton");
  WaitForNoDialog("PauseDialog");
  EXPECT_TRUE(ComboWindowRuns());

  LoseHeart();
  LoseHeart();
  PickMismatch();
  ASSERT_EQ(drive::LevelStatus(), GameStatus::Failure);
  EXPECT_FALSE(ComboWindowRuns());
  // The failure holds the window as a pause does, and the revive has to let it go.
  GameMgr::I()->Revive(/*isAd=*/true);
  EXPECT_TRUE(ComboWindowRuns());
}

TEST_F(Score, StarsCountAsTheyLandAndTheHeartsLeftTurnIntoStars) {
  EnterAtRest(1);
  drive::PlayLevel(Game());
  // Three fuses earn 1 + 2 + 3 = 6 stars, but some are still on their way when the level is won.
  EXPECT_LT(Stars(), 1 + 2 + 3);
  EXPECT_THAT(Tracked("Level_Victory", "GameLife"), ElementsAre(3));

  StepUntil("the stars of the three fuses", [] { return Stars() == 6; });
  for (const int hearts : {2, 1, 0}) {
    // The capture takes the count once, before the waiting starts, so that each round waits for
    // stars beyond it.
    StepUntil("a heart's star", [counted = Stars()] { return Stars() > counted; });
    EXPECT_EQ(Hearts(), hearts);
    EXPECT_FALSE(HasDialog("VictoryDialog"));
  }
  StepSeconds(2);
  // Six from the fuses, so the three hearts have added four.
  EXPECT_EQ(TextOf("starView/valueTex"), "10");
  EXPECT_THAT(Dialogs(), ElementsAre("VictoryDialog"));
}

TEST_F(Score, AMismatchBurstsTheLastHeartUnderAShortFlash) {
  EnterAtRest();
  PickMismatch();
  EXPECT_THAT(GreyHearts(), ElementsAre(false, false, true));
  EXPECT_TRUE(IsFlashing());
  const auto burst = [](const char* heart) {
    return Hud("RootView/healthView").Find(heart)->GetComponentInChildren<ParticleSystemInfo>()->status;
  };
  EXPECT_EQ(burst("Heart3"), ParticleSystemStatus::Playing);
  EXPECT_EQ(burst("Heart2"), ParticleSystemStatus::Stop);
  StepSeconds(0.55f);
  EXPECT_FALSE(IsFlashing());

  // Five hearts are offered and three fit: the count stops at 3, and the flash does not come on
  // for a gain.
  EventMgr::Emit(events::AddHealth, 5, true);
  EXPECT_EQ(Hearts(), 3);
  EXPECT_THAT(GreyHearts(), ElementsAre(false, false, false));
  EXPECT_FALSE(IsFlashing());
}

TEST_F(Score, ARestartCancelsTheStarsAndTheFlashOfTheLevelBefore) {
  EnterAtRest();
  PickPair();
  PickMismatch();
  // Eleven stars keep the launch going for longer than the ten frames stepped below.
  GameMgr::I()->StarControl().AddComboStars(11, Vec3(0));
  Step(10);  // some have left, and some are still to

  GameMgr::I()->Reset();
  EXPECT_FALSE(IsFlashing());
  // Time enough for leftover stars to land, were any still on their way.
  StepSeconds(2);
  EXPECT_EQ(Stars(), 0);
  EXPECT_EQ(Hearts(), 3);
  for (const Ref<Node>& star : Hud("RootView/starView/Flights").Children()) EXPECT_FALSE(star->IsActive());
  // The pair fused before the restart must not lengthen the new level's chain.
  EXPECT_EQ(GameMgr::I()->ComboControl().Combo(), 1);
}

TEST_F(Score, TheTopBarOffersAPauseFromTheThirdLevelOnAndOnlyDuringPlay) {
  EnterAtRest(2);
  // The event makes the top bar no reason to show the pause button below its level.
  EventMgr::Emit(events::IAPInitFinished);
  EXPECT_FALSE(HasButton("pauseButton"));

  RestartAt(4);
  EXPECT_EQ(TextOf("lvTex"), "Lv.4");
  // While another cause holds the game, a tap on the button does nothing. Once that hold is
  // released, even two quick taps open one dialog.
  EventMgr::Emit(events::GamePause, true, "Place");
  Click("pauseButton");
  EXPECT_FALSE(HasDialog("PauseDialog"));
  EventMgr::Emit(events::GamePause, false, "Place");
  DoubleClick("pauseButton");
  EXPECT_THAT(Dialogs(), ElementsAre("PauseDialog"));
}

TEST_F(Score, AButtonBoundToTheTopBarBuysAdRemoval) {
  // The button finds RootView and calls the method by its name. The asset is written before the
  // level is entered and instantiated under RootView afterwards.
  assets.Write("NoAds.template.json", R"({"name": "NoAds", "size": [100, 100], "Image": {},
    "MButton": {"onClick": {"find": "RootView", "call": "_ClickNoAds"}}})");
  EnterAtRest();
  Resources::Load<Template>("NoAds")->Instantiate(&Hud("RootView"));
  Click("NoAds");
  StepUntil("the purchase", [] { return DB::User().AdFree(); });
  EXPECT_THAT(Tracked("NoAds_Open", "Type"), ElementsAre("Icon"));
}

class InLevelInterstitial : public Score {
 protected:
  void SetUp() override {
    EnterAtRest();
    ads_const::GameInterstitialUnlockLevel = kPlainLevel;
    ads_const::GameInterstitialIntervalTime = 1000;
    ads_const::GameInterstitialVariationTime = 600;
  }
  /// Whether a fuse after so many more seconds of play shows an ad.
  bool ShowsAfter(int seconds) {
    // The count before the fuse is the mark, so ads of earlier calls do not matter.
    const std::size_t shown = Calls("showInterstitialAds", "AdGameInterstitial").size();
    // Adds play time in one go, without stepping the level for as long.
    EventMgr::Emit(events::GameTimeChange, seconds);
    PickPair();
    StepSeconds(0.5f);
    return Calls("showInterstitialAds", "AdGameInterstitial").size() > shown;
  }
};

TEST_F(InLevelInterstitial, ComesAtAFuseOnceItIsDueAndReady) {
  EXPECT_FALSE(ShowsAfter(900));
  Phone().sdks.ads = drive::AdAnswer::Unready;
  // 900 + 100 seconds make the ad due, but none is ready. It stays due, so the next fuse shows it
  // without further time.
  EXPECT_FALSE(ShowsAfter(100));
  Phone().sdks.ads = drive::AdAnswer::Hold;
  EXPECT_TRUE(ShowsAfter(0));
  // The held ad keeps the combo window still until Close lets it end.
  EXPECT_FALSE(ComboWindowRuns());
  Phone().sdks.Close(/*watched=*/false);
  Step(2);
  EXPECT_TRUE(ComboWindowRuns());

  Phone().sdks.ads = drive::AdAnswer::Succeed;
  EXPECT_FALSE(ShowsAfter(400));
  // The same 400 seconds that were too few before the restart are enough after it.
  RestartAt(kPlainLevel);
  EXPECT_TRUE(ShowsAfter(400));
}

TEST_F(InLevelInterstitial, CountsNothingBelowItsLevelOrForAPlayerWithoutAds) {
  // One level above the one being played, so its time must not count.
  ++ads_const::GameInterstitialUnlockLevel;
  EXPECT_FALSE(ShowsAfter(1000));
  --ads_const::GameInterstitialUnlockLevel;
  DB::User().SetAdFree(true);
  EXPECT_FALSE(ShowsAfter(1000));
  DB::User().SetAdFree(false);
  // Had the 2000 seconds above been counted, this fuse would show an ad at once.
  EXPECT_FALSE(ShowsAfter(0));
}

}  // namespace
}  // namespace shelvora
