/*
 * Turns pointer events into clicks, press and release events and a press animation. A click goes
 * to ClickSelf, or to UnClickSelf when the button is not interactable, and both deliver through
 * Accept. Down and up share _bTweenDownPlay, which pairs each animated press with one release.
 */
#include "toolkit/widgets/m_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/input/collider_2d.h"
#include "framework/audio_mgr.h"
#include "framework/events/event_mgr.h"
#include "toolkit/switches/interactable_switch.h"
#include "toolkit/widgets/press_tween.h"

namespace shelvora {

REGISTER_COMPONENT(MButton);

void MButton::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _tfRoot, _mPenetrate, _mInteractable, bPlaySound, _sSoundName, _onClick, _onUnClick);
}

void MButton::OnCreate() {
  const Ref<Node> parent = Object()->Parent();
  // The search starts at the parent, so the button does not find itself and forward presses to
  // itself.
  if (_mPenetrate && parent) _anotherPointDown = parent->GetComponentInParent<PointerDownHandler>();
  InteractableSetBase::Collect(*Object(), EventInteractable);
}

// Stops what still animates the root before the button goes.
void MButton::OnTeardown() { Tweens::Kill(Root()); }

void MButton::SetInteractable(bool interactable) {
  _mInteractable = interactable;
  if (const Ref<Collider2D> collider = Root()->GetComponent<Collider2D>()) collider->SetEnabled(interactable);
  // With an _onUnClick the graphic's raycast setting is left alone, since a disabled button must
  // still receive the touches it reports there.
  if (const Ref<Graphic> graphic = GetGraphic(); graphic && !_onUnClick) graphic->SetRaycastTarget(interactable);
  EventInteractable(interactable);
}

void MButton::AddUnClick(Listener listener) {
  // Its mere existence changes SetInteractable and OnPointerDown, and it remains after the last
  // listener is removed.
  if (!_onUnClick) _onUnClick.emplace();
  _onUnClick->Add(std::move(listener));
}

void MButton::RemoveUnClick(const Listener& listener) {
  if (_onUnClick) _onUnClick->Remove(listener);
}

bool MButton::ClickSelf() {
  if (!_mInteractable) return false;
  Accept(_onClick);
  return true;
}

void MButton::UnClickSelf() {
  if (_onUnClick && !_mInteractable) Accept(*_onUnClick);
}

void MButton::Accept(const VoidDelegate& listeners) {
  const Ref<MButton> self = this;
  // The event and the sound come first, whatever the listeners then do to the button.
  EventMgr::Emit(events::TutorialsTouchButton, self);
  if (bPlaySound) AudioMgr::I()->PlaySound(_sSoundName);
  listeners(self);
}

void MButton::OnPointerClick(const PointerEvent&) {
  if (!ClickSelf()) UnClickSelf();
}

void MButton::OnPointerDown(const PointerEvent& event) {
  const Ref<ITweenModule> press = GetComponent<ITweenModule>();
  // A second finger does not press it further: only one release would follow.
  if (press && !_bTweenDownPlay && (_mInteractable || _onUnClick)) {
    _bTweenDownPlay = true;
    press->Play(ITweenModule::kTouchDown, Root());
  }
  if (_mInteractable) _onDown(this);
  // The press is passed on even when this button is not interactable.
  if (_anotherPointDown) _anotherPointDown->OnPointerDown(event);
}

void MButton::OnPointerUp(const PointerEvent&) {
  // Comes before the check, so a button disabled during the press is still released.
  ReleasePress();
  if (_mInteractable) _onUp(this);
}

// Whatever has become of the button since the press, or it would keep its pressed size for good.
void MButton::ReleasePress() {
  // Clearing the flag makes a second call do nothing. It is set only where OnPointerDown found an
  // ITweenModule, so buttons without one never reach Play.
  if (std::exchange(_bTweenDownPlay, false)) GetComponent<ITweenModule>()->Play(ITweenModule::kTouchUp, Root());
}

}  // namespace shelvora
