/*
 * Counts idle seconds from the game's time events and starts a tip once a threshold is reached.
 * PropTip passes true or false to effects handed in by its user, while ElementHighlightTip changes
 * the goods itself. Both subscribe in the constructor and stay subscribed until Destroy, whereas
 * Init only resets them for a level. A successful use of Back resets both counters, and a shuffle
 * resets only the highlight.
 */
#include "level/guides/idle_tips.h"

#include "data/config/constants.h"
#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "level/functions/back_control.h"
#include "level/functions/refresh_control.h"
#include "puzzle/goods/config.h"

namespace shelvora {
namespace {

constexpr events::Key kPlacedNumber = "GameScene_Platform_Placed_Number";

constexpr int kPlacedForBackTip = 6;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

PropTip::PropTip() {
  EventMgr::On(kPlacedNumber, Bind(this, &PropTip::_PlacedNumber));
  EventMgr::On(events::GameTimeChange, Bind(this, &PropTip::_GameTimeChange));
  EventMgr::On(BackControl::kSuccessEvent, Bind(this, &PropTip::_UseBack));
}

void PropTip::Destroy() {
  // The removals mirror the constructor key for key and handler for handler, so a new subscription
  // there needs its partner here.
  EventMgr::Off(kPlacedNumber, Bind(this, &PropTip::_PlacedNumber));
  EventMgr::Off(events::GameTimeChange, Bind(this, &PropTip::_GameTimeChange));
  EventMgr::Off(BackControl::kSuccessEvent, Bind(this, &PropTip::_UseBack));
}

void PropTip::Init(int lv, Effect backEffect, Effect addTimeEffect, Effect hintEffect,
                   Callback<bool()> hasHintableGoods) {
  // An effect whose booster is still locked at this level is dropped here, and the handlers do not
  // check the level again.
  _backEffect = lv >= level_const::UnlockBackPropLevel ? std::move(backEffect) : nullptr;
  _addTimeEffect = lv >= level_const::UnlockAddHealthPropLevel ? std::move(addTimeEffect) : nullptr;
  _hintEffect = lv >= level_const::UnlockHintPropLevel ? std::move(hintEffect) : nullptr;
  _hasHintableGoods = std::move(hasHintableGoods);
  _idleSeconds = 0;
  _isHintShown = false;
}

void PropTip::_PlacedNumber(int number) {
  // The match is exact: the sixth placed good begins the tip, and a count of five or seven neither
  // begins nor cancels it. Cancelling is left to _UseBack.
  if (number == kPlacedForBackTip) _backEffect(true);
}

void PropTip::_GameTimeChange(int seconds) {
  _idleSeconds += seconds;
  // The goods are asked about last, only once enough time has passed. If none can be hinted, the
  // counter keeps its value and the question is repeated at the next time event. Once shown, the
  // tip is not begun again until Back is used.
  if (_isHintShown || _idleSeconds < level_const::HintPropTipIntervalTime || !_hasHintableGoods()) return;
  _isHintShown = true;
  _hintEffect(true);
}

void PropTip::_UseBack() {
  _idleSeconds = 0;
  _isHintShown = false;
  _backEffect(false);
  _hintEffect(false);
}

ElementHighlightTip::ElementHighlightTip() {
  EventMgr::On(events::GameTimeChange, Bind(this, &ElementHighlightTip::_GameTimeChange));
  EventMgr::On(BackControl::kSuccessEvent, Bind(this, &ElementHighlightTip::_Cancel));
  EventMgr::On(RefreshControl::kSuccessEvent, Bind(this, &ElementHighlightTip::_Cancel));
}

void ElementHighlightTip::Destroy() {
  EventMgr::Off(events::GameTimeChange, Bind(this, &ElementHighlightTip::_GameTimeChange));
  EventMgr::Off(BackControl::kSuccessEvent, Bind(this, &ElementHighlightTip::_Cancel));
  EventMgr::Off(RefreshControl::kSuccessEvent, Bind(this, &ElementHighlightTip::_Cancel));
}

void ElementHighlightTip::Init(int lv, Source source) {
  // Both ends of the level range count as early.
  const bool isEarlyLevel = lv >= level_const::HighlightTipMinLevel && lv <= level_const::HighlightTipMaxLevel;
  _source = isEarlyLevel ? std::move(source) : nullptr;
  _idleSeconds = 0;
  _highlighted.clear();
}

void ElementHighlightTip::_GameTimeChange(int seconds) {
  _idleSeconds += seconds;
  // A filled list means that the tip is showing. If the source answers with no goods, the list
  // stays empty and the source is asked again at the next time event.
  if (!_highlighted.empty() || _idleSeconds < level_const::HighlightTipIntervalTime) return;
  _highlighted = _source();
  for (const Ref<Element>& element : _highlighted) {
    element->SetLine(true);
    element->ModifyHighlightStatus(true);
    element->ScaleToSize(Config::SelectedScale, kGrowSeconds, true).SetEase(Ease::Linear);
  }
}

void ElementHighlightTip::_Cancel() {
  _idleSeconds = 0;
  // The list is emptied as it is taken, which lets a later tip begin. Goods that are no longer
  // available are dropped without being restored.
  for (const Ref<Element>& element : std::exchange(_highlighted, {})) {
    if (!element->IsAvailable()) continue;
    element->SetLine(false);
    element->ModifyHighlightStatus(false);
    element->ScaleToSize(Config::DefaultScale, kShrinkSeconds, true);
  }
}

}  // namespace shelvora
