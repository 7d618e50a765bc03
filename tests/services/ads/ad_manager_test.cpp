/*
 * Checks when AdManager lets banners, interstitials and rewarded videos through, what the caller
 * hears and what is reported. The fixture sets the limits and the player's level, then initializes
 * the shared manager, from which moment the first interval counts. A test chooses how the scripted
 * ad SDK answers, asks for an ad with a callback that gathers statuses, and reads them through
 * Outcome. The waiting dialog, which must close with or without a listening caller, is checked
 * through UIMgr.
 */
#include "services/ads/ad_manager.h"

#include "framework/dialogs/tip_dialog.h"
#include "framework/dialogs/waiting_dialog.h"
#include "support/game/game_test.h"

namespace shelvora {
namespace {

using drive::AdAnswer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Ads : public GameTest {
 protected:
  Ads() {
    ads_const::BannerUnlockLevel = 4;
    ads_const::InterstitialUnlockLevel = 6;
    ads_const::InterstitialIntervalTime = 60;
    ads_const::NextInterstitialIntervalTime = 30;
    DB::User().SetMaxLv(6);
    ads.Initialize();
  }

  /// Lets the ad that was asked for, if any, play to its end.
  std::string Outcome() {
    Step(3);
    // Emptying the list makes the next call count afresh. No answer, or two, gives a text that
    // matches neither "succ" nor "fail", so a callback called twice is noticed.
    const std::vector<std::string> heard = std::exchange(answers, {});
    return heard.size() == 1 ? heard.front() : "not exactly one answer";
  }

  AdManager& ads = AdManager::I();
  std::vector<std::string> answers;
  const AdCallback answer = Unowned([this](const std::string& status) { answers.push_back(status); });
};

TEST_F(Ads, EachFormatHasItsOwnGates) {
  const struct {
    int level;
    bool adFree, banner;
    const char* interstitial;
  } cases[] = {{3, false, false, "fail"}, {5, false, true, "fail"}, {6, false, true, "succ"}, {6, true, false, "fail"}};
  for (const auto& c : cases) {
    DB::User().SetMaxLv(c.level);
    DB::User().SetAdFree(c.adFree);
    // 100 seconds is more than the 60 between interstitials, so a refusal here comes from the
    // level or from ad removal. The banner is hidden first so that the last case's banner is not
    // taken for this one's. Rewarded videos pass in every case.
    clock.MoveWallClock(100);
    ads.HideBanner();
    ads.ShowBanner();
    EXPECT_EQ(ads.IsFlagBannerShow(), c.banner) << c.level;
    ads.ShowOutsideInterstitial(answer);
    EXPECT_EQ(Outcome(), c.interstitial) << c.level;
    ads.ShowRewardedVideo(answer, AdRewardPlace::AdHint);
    EXPECT_EQ(Outcome(), "succ");
  }
  EXPECT_EQ(DB::Track().AdsNumBanner(), 2);
}

TEST_F(Ads, InterstitialsWaitTheirIntervalFromTheStartAndFromAnyAd) {
  clock.MoveWallClock(59.5);
  ads.ShowOutsideInterstitial(answer);
  // Read without stepping, as a refusal is answered within the call itself. Half a second more
  // makes exactly 60, which is enough.
  EXPECT_THAT(std::exchange(answers, {}), ElementsAre("fail"));
  clock.MoveWallClock(0.5);
  ads.ShowOutsideInterstitial(answer);
  EXPECT_EQ(Outcome(), "succ");

  // 30 seconds after an ad is too soon for the outside interstitial, which needs 60, but enough
  // for the one after a victory. ShowInterstitial then passes with no wait at all.
  clock.MoveWallClock(30);
  ads.ShowOutsideInterstitial(answer);
  EXPECT_EQ(Outcome(), "fail");
  ads.ShowVictoryNextInterstitial(answer);
  EXPECT_EQ(Outcome(), "succ");
  ads.ShowInterstitial(answer, InterPlace::AdGameInterstitial);
  EXPECT_EQ(Outcome(), "succ");
  EXPECT_EQ(Tracked("Ads_Interstitial_Value").at(2)["Times"], 3);

  clock.MoveWallClock(100);
  device.sdks.ads = AdAnswer::Fail;
  ads.ShowRewardedVideo(answer, AdRewardPlace::AdRevive);
  EXPECT_EQ(Outcome(), "fail");
  EXPECT_THAT(Tracked("Ads_Return"), IsEmpty());
  ads.ShowOutsideInterstitial(answer);
  // Still the three shown above: although 100 seconds had passed, the failed video has restarted
  // the interval, so the last request does not reach the SDK.
  EXPECT_THAT(device.sdks.CallsTo("showInterstitialAds"), SizeIs(3));
}

TEST_F(Ads, AVideoLocksInputUntilItClosesAndIsReported) {
  device.sdks.ads = AdAnswer::Hold;
  ads.ShowRewardedVideo(answer, AdRewardPlace::AdRevive);
  // While the SDK holds the ad, the dialog blocks input and the caller hears nothing, however many
  // frames pass.
  Step(3);
  EXPECT_TRUE(UIMgr::TryGet<WaitingDialog>());
  EXPECT_THAT(answers, IsEmpty());

  device.sdks.Close(true);
  EXPECT_EQ(Outcome(), "succ");
  EXPECT_EQ(UIMgr::Count(), 0);
  EXPECT_THAT(EventNames("showRewardAds"), ElementsAre("AdRevive"));
  EXPECT_THAT(EventNames("track"), ElementsAre("Ads_Click", "Ads_Suc", "Ads_Suc_Value", "Ads_Return"));
  EXPECT_THAT(EventNames("logEvent"),
              ElementsAre("Ads_Suc", "Ads_Suc_Value", "af_AdRewardAD", "af_AdRewardAD_1", "ad_impression_revenue"));
  EXPECT_EQ(Tracked("Ads_Suc").at(0), R"({"AdsType": "AdRevive", "OpenUi": "", "Level_ID": 6, "IsNew": false})"_values);
  EXPECT_EQ(UserProperties("userAdd"), R"({"AdsNum": 1})"_values);
}

TEST_F(Ads, AVideoThatIsNotReadyFailsAtOnceWithAMessage) {
  device.sdks.ads = AdAnswer::Unready;
  ads.ShowRewardedVideo(answer, AdRewardPlace::AdEnergy);
  // The refusal comes before any frame is stepped, and no more than the click is tracked. The tip
  // needs a moment to appear.
  EXPECT_THAT(answers, ElementsAre("fail"));
  EXPECT_THAT(EventNames("track"), ElementsAre("Ads_Click"));
  StepSeconds(1);
  EXPECT_TRUE(UIMgr::TryGet<TipDialog>());
  EXPECT_FALSE(UIMgr::TryGet<WaitingDialog>());
}

TEST_F(Ads, InputIsUnlockedEvenIfTheCallerHasGone) {
  auto caller = std::make_unique<Owner>();
  ads.ShowRewardedVideo(Bind(caller.get(), [] { ADD_FAILURE() << "the caller is gone"; }), AdRewardPlace::AdEnergy);
  // The callback is bound to its owner and must not run once that is gone. The dialog therefore
  // has to be closed by the manager, not by the caller's callback.
  caller.reset();
  Step(3);
  EXPECT_EQ(UIMgr::Count(), 0);
}

}  // namespace
}  // namespace shelvora
