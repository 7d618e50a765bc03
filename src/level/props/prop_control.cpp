/*
 * Turns a press on a booster button into a use of that booster. _Use filters the press, runs the
 * matching function and, only if that took effect, charges the bag, counts the use and remembers
 * its time. With nothing left to spend it opens the purchase dialog instead. Platform events stop
 * and release the Back and heart buttons, independently of presses.
 */
#include "level/props/prop_control.h"

#include "data/config/constants.h"
#include "data/records/db.h"
#include "engine/core/game_time.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "level/buy/buy_prop_dialog.h"
#include "level/functions/functions_mgr.h"
#include "level/guides/prop_guid_mgr.h"
#include "level/props/prop_view.h"
#include "puzzle/game_mgr.h"
#include "services/ads/ad_manager.h"

namespace shelvora {
namespace {

constexpr events::Key kNeedHealth = "GameScene_Platform_NeedHealth";
constexpr const char* kPauseReason = "PropNotEnough";
constexpr double kDoubleTapSeconds = 0.25;

/// The level stands still for as long as the dialog is open.
void OfferToBuy(PropID type) {
  const auto dialog = GamePropNotEnoughDialog::Create(type);
  // Without a dialog only a tip appears, and the level is neither paused nor stripped of its
  // banner.
  if (!dialog) {
    TipDialog::Create(true)->Show("Tip1");
    return;
  }
  AdManager::I().HideBanner();
  EventMgr::Emit(events::GamePause, true, kPauseReason);
  // Closing reverses both steps above, and the pause is lifted under the same reason that set it.
  dialog->SetCloseCallback([] {
    AdManager::I().ShowBanner();
    EventMgr::Emit(events::GamePause, false, kPauseReason);
  });
}

bool RunFunction(PropID type) {
  const FunctionsMgr& functions = *FunctionsMgr::Instance();
  switch (type) {
    case PropID::Hint:
      return functions.Get(FunctionType::RandomHint).Use({});
    case PropID::Refresh:
      return functions.Get(FunctionType::Refresh).Use({});
    case PropID::Back:
      return functions.Get(FunctionType::Back).Use({true});
    case PropID::AddHealth:
      return functions.Get(FunctionType::AddHealth).Use({level_const::AddHealthPropIncreasedHealth});
    default:
      return false;
  }
}

}  // namespace

PropControl::PropControl() {
  // Both record events share a handler that goes by the flag they carry, not by which of them
  // arrived.
  EventMgr::On(events::HaveRecord, Bind(this, &PropControl::_PlatformRecord));
  EventMgr::On(events::NoRecord, Bind(this, &PropControl::_PlatformRecord));
  EventMgr::On(kNeedHealth, Bind(this, &PropControl::_NeedHealth));
}

void PropControl::Destroy() {
  EventMgr::Off(events::HaveRecord, Bind(this, &PropControl::_PlatformRecord));
  EventMgr::Off(events::NoRecord, Bind(this, &PropControl::_PlatformRecord));
  EventMgr::Off(kNeedHealth, Bind(this, &PropControl::_NeedHealth));
}

void PropControl::Init(int lv, Ref<PropViewExtend> hint, Ref<PropViewExtend> refresh, Ref<PropViewExtend> back,
                       Ref<PropViewExtend> addHealth) {
  _props = {{PropID::Hint, hint}, {PropID::Refresh, refresh}, {PropID::Back, back}, {PropID::AddHealth, addHealth}};
  _propUseCount.clear();
  // Forgotten here, so that a use in the previous level cannot make the first press of this one a
  // double tap.
  _lastUse.reset();

  const auto use = Bind(this, &PropControl::_Use);
  hint->Init(lv, level_const::UnlockHintPropLevel, use);
  refresh->Init(lv, level_const::UnlockRefreshPropLevel, use);
  back->Init(lv, level_const::UnlockBackPropLevel, use);
  addHealth->Init(lv, level_const::UnlockAddHealthPropLevel, use);
  // These stops must follow the Init calls, because a button's Init clears its stopped state. A
  // locked button ignores them.
  _StopUseProp(PropID::Back, true);
  _StopUseProp(PropID::AddHealth, true);
}

Ref<PropViewExtend> PropControl::FindProp(PropID type) const {
  return _props.contains(type) ? _props.at(type) : nullptr;
}

void PropControl::_StopUseProp(PropID type, bool isStopped) {
  if (const Ref<PropViewExtend> prop = FindProp(type)) prop->StopUse(isStopped);
}

void PropControl::_Use(PropID type) {
  if (!GameMgr::IsPlaying()) return;
  const Ref<PropViewExtend> prop = FindProp(type);
  if (!prop || prop->IsLocked() || IsDoubleTap(type)) return;
  // A free use needs no stock, so the bag is consulted only for a button that is not free.
  if (!prop->IsFree() && DB::Bag().GetProp(type) <= 0) return OfferToBuy(type);

  const bool tookEffect = RunFunction(type);
  // The shuffle button cools even when the function reported no effect.
  if (type == PropID::Refresh) prop->Cooling();
  // A use without effect costs nothing, is not counted and does not open the double-tap window.
  if (!tookEffect) return;
  _ModifyPropNumber(*prop, -1);
  ++_propUseCount[type];
  _lastUse = {type, Time::Game()};
}

bool PropControl::IsDoubleTap(PropID type) const {
  // Only a successful use of the same booster counts. A second press 0.2 seconds later is ignored,
  // while one after 0.25 seconds, or on another booster, goes through.
  return _lastUse && _lastUse->type == type && Time::Game() - _lastUse->time < kDoubleTapSeconds;
}

void PropControl::_ModifyPropNumber(PropViewExtend& prop, int value) {
  if (value < 0 && prop.IsFree()) {
    PropGuidMgr::Instance()->Hide(true);
    // The free state has to end before the bag announces the change, because the button decides
    // what to show from it. With three owned, a free use leaves three, and the button switches
    // from the free mark to the count.
    prop.ModifyFreeStatus(false);
    value = 0;  // still announced, which redraws the button
  }
  DB::Bag().Modify(prop.Type(), value, "Game");
}

}  // namespace shelvora
