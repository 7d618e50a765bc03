/*
 * Adds up the values of GameTimeChange events until the interval is reached and an ad is due,
 * which TryShow then shows. The count stands still for ad-free players, below the unlock level and
 * while an ad is due. Destroy has to undo the subscription made by the constructor.
 */
#include "services/ads/inside_interstitial_control.h"

#include "data/config/constants.h"
#include "data/records/db.h"
#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "services/ads/ad_manager.h"

namespace shelvora {

InsideInterstitialControl::InsideInterstitialControl() {
  EventMgr::On(events::GameTimeChange, Bind(this, &InsideInterstitialControl::_GameTimeChange));
}

void InsideInterstitialControl::Destroy() {
  EventMgr::Off(events::GameTimeChange, Bind(this, &InsideInterstitialControl::_GameTimeChange));
}

void InsideInterstitialControl::Init() {
  _isCanPlay = false;
  _duration = 0;
}

// Must follow Init, which would set the count back to zero.
void InsideInterstitialControl::SetInitialTime() { _duration = ads_const::GameInterstitialVariationTime; }

void InsideInterstitialControl::_GameTimeChange(int value) {
  if (DB::User().MaxLv() < ads_const::GameInterstitialUnlockLevel || DB::User().AdFree() || _isCanPlay) return;
  _duration += value;
  _isCanPlay = _duration >= ads_const::GameInterstitialIntervalTime;
}

void InsideInterstitialControl::TryShow() {
  if (!_isCanPlay || !AdManager::I().IsInterstitialAdOk() || DB::User().AdFree()) return;
  // Reset before the ad goes out, so another call meanwhile finds none due.
  Init();
  EventMgr::Emit(events::InterstitialStart);
  AdManager::I().ShowInterstitial([](const std::string&) { EventMgr::Emit(events::InterstitialEnd); },
                                  InterPlace::AdGameInterstitial);
}

}  // namespace shelvora
