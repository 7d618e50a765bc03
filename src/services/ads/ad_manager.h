// The one way in which the game shows ads: their gates, and the quiet and the input lock around them.
#pragma once

#include "framework/singleton.h"
#include "services/ads/ad_places.h"
#include "toolkit/time/date_time.h"

namespace shelvora {

/// A request that is refused is answered with kAdFailed before it returns; any other, when the ad closes.
class AdManager : public Singleton<AdManager> {
 public:
  void Initialize();

  /// Does nothing for a player without ads or below the banner's level.
  void ShowBanner();
  void HideBanner();
  bool IsFlagBannerShow() const { return _isFlagBannerShow; }

  bool IsInterstitialAdOk() const;
  /// Whatever the level and the time since the last ad.
  void ShowInterstitial(const AdCallback& callback, InterPlace placement);
  /// Only if `intervalTime` seconds have passed since `lastShowTime`.
  void ShowInterstitial(const AdCallback& callback, InterPlace placement, DateTime lastShowTime, int intervalTime);
  /// Between screens: from the unlock level on, and not too soon after the last ad.
  void ShowOutsideInterstitial(const AdCallback& callback);
  /// As ShowOutsideInterstitial, with the interval for going on to the next level.
  void ShowVictoryNextInterstitial(const AdCallback& callback);

  bool IsRewardedVideoOk() const;
  /// Also for a player without ads. When no video is ready, a message box says so.
  void ShowRewardedVideo(const AdCallback& callback, AdRewardPlace placement);

 private:
  void ShowBetweenScreens(const AdCallback& callback, int intervalTime);

  bool _isFlagBannerShow = false;
  DateTime _interstitialLastShowTime = DateTime::Now();
};

}  // namespace shelvora
