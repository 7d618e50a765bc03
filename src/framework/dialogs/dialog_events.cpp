/*
 * Counts the open and close events of dialogs and turns the count into one OnHide and one OnShow,
 * which the subclasses carry out by fading or by deactivating the listed objects.
 */
#include "framework/dialogs/dialog_events.h"

#include "framework/events/event_mgr.h"
#include "framework/tween_mgr.h"

namespace shelvora {

REGISTER_COMPONENT(DialogEvent_Fade);
REGISTER_COMPONENT(DialogEvent_ShowHide);

void DialogEvents::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _temp);
}

void DialogEvents::OnCreate() {
  EventMgr::On(events::DialogOpen, Bind(this, &DialogEvents::CountOpening));
  EventMgr::On(events::DialogClose, Bind(this, &DialogEvents::CountClosing));
  // Objects that are inactive now are dropped from the list, or OnShow would reveal them later.
  std::erase_if(_temp, [](const Ref<Node>& object) { return !object->IsActive(); });
}

void DialogEvents::OnTeardown() {
  EventMgr::Off(events::DialogOpen, Bind(this, &DialogEvents::CountOpening));
  EventMgr::Off(events::DialogClose, Bind(this, &DialogEvents::CountClosing));
}

void DialogEvents::CountOpening() {
  // Two overlapping dialogs take the counter through 1, 2, 1, 0: the objects hide at the first 1
  // and return at 0.
  if (++_counter == 1) OnHide();
}

void DialogEvents::CountClosing() {
  // A close whose opening came before this component listened finds 0 and is ignored, so the
  // counter never turns negative.
  if (_counter > 0 && --_counter == 0) OnShow();
}

void DialogEvent_Fade::Fields(FieldList& fields) {
  DialogEvents::Fields(fields);
  ADD_FIELDS(fields, _duration);
}

void DialogEvent_Fade::OnHide() {
  for (const Ref<Node>& object : _temp) TweenMgr::Fade(object, 0, _duration);
}

void DialogEvent_Fade::OnShow() {
  for (const Ref<Node>& object : _temp) TweenMgr::Fade(object, 1, _duration);
}

void DialogEvent_ShowHide::OnHide() {
  for (const Ref<Node>& object : _temp) object->SetActive(false);
}

void DialogEvent_ShowHide::OnShow() {
  for (const Ref<Node>& object : _temp) object->SetActive(true);
}

}  // namespace shelvora
