/*
 * Wraps the advertising proxy in gates, log events, a pause of the music and a waiting dialog. A
 * request passes its checks in turn, and the first that fails answers the callback at once;
 * otherwise the proxy gets a lambda that undoes the pause and the dialog before it hands on the
 * status. Interstitials and rewarded videos share one time stamp, so a video also puts off the
 * next ad between screens. Revenue is reported apart from this, through the impression listeners
 * that Initialize registers.
 */
#include "services/ads/ad_manager.h"

#include "data/config/constants.h"
#include "data/records/db.h"
#include "framework/audio_mgr.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/dialogs/waiting_dialog.h"
#include "services/analytics/log_event.h"
#include "services/bridges/advertising_proxy.h"
#include "toolkit/math/saturating.h"

namespace shelvora {
namespace {

/// Covers the time that an ad takes to appear, and ends by itself should the ad never come.
void LockInput() {
  constexpr float kLockSeconds = 2;
  constexpr float kNeverShown = -1;
  WaitingDialog::Open(kLockSeconds, kNeverShown);
}

void TellNoVideoIsReady() {
  TipDialog::Create(/*noClose=*/true)
      ->Show("Tip2")
      ->TitleWord("Language20")
      ->YesButtonWord("Gamesetting5")
      ->NoButtonWord("Gamesetting4");
}

void OnBannerImpression(const AdImpressionData& data) {
  LogEvent::I().Ads_Impression_FireBase(data);
  // Stored before the event is built, so Times counts this impression too: a stored 4 is sent as
  // 5.
  DB::Track().SetAdsNumBanner(SaturatingAdd(DB::Track().AdsNumBanner(), 1));
  LogEvent::I()
      .Track("Ads_Banner")
      .Add("Value", data.Value)
      .Add("Currency", data.CurrencyCode)
      .Add("Times", DB::Track().AdsNumBanner())
      .CommonAttr()
      .Send();
}

void OnInterstitialImpression(const AdImpressionData& data) {
  LogEvent::I().Ads_Interstitial(data);
  LogEvent::I().Ads_Impression_FireBase(data);
}

void OnRewardedVideoImpression(const AdImpressionData& data) {
  LogEvent::I().Ads_RewardVideoSuc(data);
  LogEvent::I().Ads_Impression_FireBase(data);
}

}  // namespace

void AdManager::Initialize() {
  AdvertisingProxy::Initialize(AdsNative::Admob);
  const Ref<AdvertisingProxy> proxy = AdvertisingProxy::Instance();
  proxy->RegisterBannerListener(nullptr, &OnBannerImpression);
  proxy->RegisterInterstitialListener(nullptr, &OnInterstitialImpression);
  proxy->RegisterRewardListener(nullptr, &OnRewardedVideoImpression);
}

void AdManager::ShowBanner() {
  if (DB::User().AdFree() || DB::User().MaxLv() < ads_const::BannerUnlockLevel) return;
  // Records that a banner is wanted, not that one has appeared.
  _isFlagBannerShow = true;
  AdvertisingProxy::ShowBanner();
}

void AdManager::HideBanner() {
  _isFlagBannerShow = false;
  AdvertisingProxy::HideBanner();
}

bool AdManager::IsInterstitialAdOk() const { return AdvertisingProxy::IsReadyInterstitial(); }

void AdManager::ShowInterstitial(const AdCallback& callback, InterPlace placement) {
  // Refusals leave before the music and the input are touched, so there is nothing to undo.
  if (DB::User().AdFree() || !IsInterstitialAdOk()) return callback(kAdFailed);

  LogEvent::I().Ads_Interstitial_Click(placement);
  AudioMgr::I()->PauseMusic();
  LockInput();
  // Takes a copy of the callback, since the ad can close after this function has returned. Dialog
  // and music are restored first, so whatever the callback opens or plays is not undone here.
  const auto closed = [callback](const std::string& status) {
    WaitingDialog::Close();
    AudioMgr::I()->ResumeMusic();
    callback(status);
  };
  AdvertisingProxy::ShowInterstitialAds(Unowned(closed), EnumName(placement));
  // Taken as the ad is handed over, whereas a rewarded video sets the stamp when it closes.
  _interstitialLastShowTime = DateTime::Now();
  LogEvent::I().Ads_Interstitial(placement);
}

void AdManager::ShowInterstitial(const AdCallback& callback, InterPlace placement, DateTime lastShowTime,
                                 int intervalTime) {
  // With an interval of 30, a request after 29 seconds is refused and one after exactly 30 goes
  // on.
  if (DateTime::Now() - lastShowTime < std::chrono::seconds(intervalTime)) return callback(kAdFailed);
  ShowInterstitial(callback, placement);
}

void AdManager::ShowOutsideInterstitial(const AdCallback& callback) {
  ShowBetweenScreens(callback, ads_const::InterstitialIntervalTime);
}

void AdManager::ShowVictoryNextInterstitial(const AdCallback& callback) {
  ShowBetweenScreens(callback, ads_const::NextInterstitialIntervalTime);
}

void AdManager::ShowBetweenScreens(const AdCallback& callback, int intervalTime) {
  // The level is tested only on this path. Callers of the public ShowInterstitial overloads have
  // to see to it themselves.
  if (DB::User().MaxLv() < ads_const::InterstitialUnlockLevel) return callback(kAdFailed);
  // The stamp starts at the manager's creation, so the first ad also waits a full interval.
  ShowInterstitial(callback, InterPlace::AdInterstitial, _interstitialLastShowTime, intervalTime);
}

bool AdManager::IsRewardedVideoOk() const { return AdvertisingProxy::IsReadyRewardAd(); }

void AdManager::ShowRewardedVideo(const AdCallback& callback, AdRewardPlace placement) {
  // Logged before the readiness test, so requests that find no video are counted as clicks.
  LogEvent::I().Ads_RewardVideoClick(placement);
  if (!IsRewardedVideoOk()) {
    callback(kAdFailed);
    TellNoVideoIsReady();
    return;
  }

  // Marks that the video was handed over; whether it was watched to the end shows in
  // Ads_RewardVideoReturn below.
  LogEvent::I().Ads_RewardVideoSuc(placement);
  AudioMgr::I()->PauseMusic();
  AudioMgr::I()->StopSoundAll();
  LockInput();
  const auto closed = [callback, placement](const std::string& status) {
    WaitingDialog::Close();
    if (status == kAdSucceeded) LogEvent::I().Ads_RewardVideoReturn(placement, "ADS");
    // Set however the video ended. The lambda does not capture this, hence the access through I().
    I()._interstitialLastShowTime = DateTime::Now();
    AudioMgr::I()->ResumeMusic();
    callback(status);
  };
  AdvertisingProxy::ShowRewardAds(Unowned(closed), EnumName(placement));
}

}  // namespace shelvora
