/*
 * Shows the level's number and turns clicks on the top bar into a pause or a purchase. Init stores
 * the level, and _Refresh derives the pause button's visibility from it, again after each shop
 * event. A pause is a pair of events with the same reason, one on the click and one when the
 * dialog closes.
 */
#include "level/root_view.h"

#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "level/dialogs/pause_dialog.h"
#include "puzzle/game_mgr.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/log_event.h"
#include "services/purchases/internal_purchase_mgr.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr int kFirstPausableLevel = 3;
constexpr const char* kPauseReason = "Pause";

}  // namespace

REGISTER_COMPONENT(RootView);

void RootView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _gameRect, _lvTex, _pauseButton);
  ADD_HANDLER(fields, _ClickNoAds);
}

void RootView::OnCreate() {
  _pauseButton->AddClick(Bind(this, &RootView::_ClickPause));
  EventMgr::On(events::IAPInitFinished, Bind(this, &RootView::_Refresh));
  EventMgr::On(events::BuySuccess, Bind(this, &RootView::_BuySuccess));
}

void RootView::OnTeardown() {
  // Each Off repeats the key and method of its On in OnCreate; a handler added there needs its
  // partner here.
  EventMgr::Off(events::IAPInitFinished, Bind(this, &RootView::_Refresh));
  EventMgr::Off(events::BuySuccess, Bind(this, &RootView::_BuySuccess));
}

void RootView::Init(int lv) {
  _lv = lv;
  _lvTex->SetContent("Lv." + std::to_string(lv));
  _Refresh();
}

// Level 2 hides the button and level 3 shows it. Before Init the level is 0, so an early shop
// event hides it too.
void RootView::_Refresh() { _pauseButton->Object()->SetActive(_lv >= kFirstPausableLevel); }

void RootView::_ClickPause() {
  // A click outside of play is ignored, so no pause is announced then.
  if (!GameMgr::IsPlaying()) return;
  AdManager::I().HideBanner();
  EventMgr::Emit(events::GamePause, true, kPauseReason);
  // The closing callback captures nothing, so it does not depend on this view still being there.
  PauseDialog::Create()->SetCloseCallback([] { EventMgr::Emit(events::GamePause, false, kPauseReason); });
}

void RootView::_ClickNoAds() {
  const std::vector<const cfgStores*> offers = InternalPurchaseMgr::GetCfgs(GiftType::AdsGift);
  // Only the first offer is sold here, and the log entry is written only if Buy returns true.
  if (!offers.empty() && InternalPurchaseMgr::Buy(offers.front())) LogEvent::I().Ads_NoAdsOpen("Icon");
}

}  // namespace shelvora
