/*
 * Keeps a booster button's state flags and draws them. PropView handles presses, the owned count,
 * cooling and stopping, and PropViewExtend picks the nodes that show the result. After Init, count
 * changes arrive through the bag's update event for this booster and end in RefreshStatus. A press
 * reaches the click callback only when the button is not stopped, cooling or locked.
 */
#include "level/props/prop_view.h"

#include <fmt/core.h>

#include "data/records/db.h"
#include "engine/tween/tweens.h"
#include "framework/events/event_mgr.h"
#include "toolkit/effects/ui_grayscale_image.h"
#include "toolkit/tween/tween_extend.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr float kCountSeconds = 0.2f;

}  // namespace

void PropView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _type, _numberTex, _levelTex, _addButton, _coolingMaskImg, _coolingTime, _useImage);
}

void PropView::OnCreate() {
  _addButton->AddClick(Bind(this, &PropView::_ClickAdd));
  EventMgr::On(Bag::Key_Update(_type), Bind(this, &PropView::_RefreshNumber));
}

void PropView::OnTeardown() {
  KillTweens();
  EventMgr::Off(Bag::Key_Update(_type), Bind(this, &PropView::_RefreshNumber));
}

void PropView::KillTweens() {
  Tweens::Kill(_numberTex);
  if (_coolingMaskImg) Tweens::Kill(_coolingMaskImg);
}

void PropView::Init(bool free, bool locked, int unlockLv) {
  // Running tweens go first, so that an earlier count or cooldown does not write over the state
  // set below.
  KillTweens();
  if (_coolingMaskImg) _coolingMaskImg->Object()->SetActive(false);
  _isFree = free;
  _isLocked = locked;
  _isCooling = false;
  _isStoppedUse = false;
  _useImage->SetGrayscale(false);

  const int owned = DB::Bag().GetProp(_type);
  // Both are kept ready, since the lock may change later. Only one of them shows.
  _levelTex->SetContent(fmt::format("Lv.{0}", unlockLv));
  _numberTex->SetContent(std::to_string(owned));
  // Comes last, since it chooses the nodes from the flags set above.
  RefreshStatus(owned);
}

bool PropView::Cooling(float duration) {
  if (_isStoppedUse || _isLocked || !_coolingMaskImg) return false;
  // A repeated call starts the cooldown afresh, and the earlier tween must not end it ahead of
  // time.
  Tweens::Kill(_coolingMaskImg);
  if (duration < 0) duration = _coolingTime;

  _isCooling = true;
  _coolingMaskImg->Object()->SetActive(true);
  _coolingMaskImg->SetFillAmount(1);
  const auto showRest = Bind(this, [this](float rest) { _coolingMaskImg->SetFillAmount(rest); });
  TweenExtend::TweenCounter(_coolingMaskImg, 1.f, 0.f, duration, showRest).OnComplete(Bind(this, [this] {
    _isCooling = false;
  }));
  return true;
}

// This refuses a cooling button and Cooling refuses a stopped one, so the two states never hold
// together.
void PropView::StopUse(bool isStopped) {
  if (_isLocked || _isCooling || !_coolingMaskImg) return;
  _useImage->SetGrayscale(isStopped);
  _isStoppedUse = isStopped;
}

void PropView::_ClickAdd() {
  if (!_isStoppedUse && !_isCooling && !_isLocked) _clickCallback(_type);
}

void PropView::_RefreshNumber(int last, int end) {
  if (_isLocked) return;
  Tweens::Kill(_numberTex);
  // A change from 3 to 2 rolls the figure, while an announcement of 3 to 3 writes it at once.
  // RefreshStatus gets the final number either way, without waiting for the roll.
  if (last != end) {
    TweenExtend::TweenCounter(_numberTex, last, end, kCountSeconds);
  } else {
    _numberTex->SetContent(std::to_string(end));  // a roll may just have been cut short
  }
  RefreshStatus(end);
}

REGISTER_COMPONENT(PropViewExtend);

void PropViewExtend::Fields(FieldList& fields) {
  PropView::Fields(fields);
  ADD_FIELDS(fields, _lockNodeObj, _unLockNodeObj, _numberNodeObj, _addNodeObj, _freeNodeObj, _AddBackground,
             _propIcon);
}

void PropViewExtend::Init(int lv, int unlockLv, Callback<void(PropID)> clickCallback) {
  // With an unlock level of 5, level 4 gives a locked button, level 5 an unlocked and free one,
  // and level 6 an unlocked one that draws on the bag.
  PropView::Init(lv == unlockLv, lv < unlockLv, unlockLv);
  _clickCallback = std::move(clickCallback);
  ShowLock();
}

void PropViewExtend::ForceLock() {
  ModifyLockStatus(true);
  ShowLock();
}

void PropViewExtend::ShowLock() {
  _lockNodeObj->SetActive(IsLocked());
  _propIcon->SetGrayscale(IsLocked());
  _unLockNodeObj->SetActive(!IsLocked());
  _levelTex->Object()->SetActive(IsLocked());
}

void PropViewExtend::RefreshStatus(int number) {
  if (IsLocked()) return;
  // On an unlocked button exactly one of the free mark, the count and the add sign shows. Three
  // owned gives the free mark while the use is free, and the count afterwards. None owned and not
  // free gives the add sign.
  const bool showsCount = !IsFree() && number > 0;
  _freeNodeObj->SetActive(IsFree());
  _numberNodeObj->SetActive(showsCount);
  _AddBackground->SetActive(showsCount);
  _addNodeObj->SetActive(!IsFree() && number <= 0);
}

}  // namespace shelvora
