// An interstitial inside a level whose end is never announced: the next fuse lets play run on.
#include "data/config/constants.h"
#include "engine/ui/image.h"
#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "support/play/hud_test.h"

namespace shelvora {
namespace {

class UnendedInterstitial : public HudTest {
 protected:
  void SetUp() override {
    EnterAtRest();
    level_const::ComboMaxTime = 100;
    ads_const::GameInterstitialUnlockLevel = kPlainLevel;
    ads_const::GameInterstitialIntervalTime = 60;
    EventMgr::On(events::InterstitialStart, Unowned([this] { ++starts; }));
    EventMgr::On(events::InterstitialEnd, Unowned([this] { ++ends; }));
  }

  static float ComboBar() { return Hud("RootView/comboView/Fill").GetComponent<Image>()->FillAmount(); }
  bool ComboWindowRuns() {
    const float before = ComboBar();
    StepSeconds(0.2f);
    return ComboBar() < before;
  }
  int Shown() { return static_cast<int>(Calls("showInterstitialAds", "AdGameInterstitial").size()); }

  int starts = 0, ends = 0;
};

TEST_F(UnendedInterstitial, HoldsTheComboWindowUntilTheNextFuse) {
  PickPair();
  PickPair();
  ASSERT_TRUE(ComboWindowRuns());

  Phone().sdks.ads = drive::AdAnswer::Hold;  // the ad never closes
  EventMgr::Emit(events::GameTimeChange, 60);
  PickPair();
  StepSeconds(3);  // longer than the input lock around the ad
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(ComboWindowRuns());

  // The fuse neither shows another ad nor waits for the first one to end.
  PickPair();
  StepSeconds(1);
  EXPECT_TRUE(ComboWindowRuns());
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(starts, 1);

  // An end that comes after all releases nothing more: the pause dialog still holds the window.
  Click("pauseButton");
  WaitForDialog("PauseDialog");
  Phone().sdks.Close(/*watched=*/false);
  Phone().sdks.ads = drive::AdAnswer::Succeed;
  Step(2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(ComboWindowRuns());
  Click("closeButton");
  WaitForNoDialog("PauseDialog");
  EXPECT_TRUE(ComboWindowRuns());
}

}  // namespace
}  // namespace shelvora
