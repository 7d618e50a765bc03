/*
 * Clicks and other callers meet in SetOn, which stores the state, then switches the graphic and
 * raises the event last, so listeners already find the new state.
 */
#include "engine/ui/input/toggle.h"

namespace shelvora {

REGISTER_COMPONENT(Toggle);

void Toggle::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _isOn, _interactable, _graphic, onValueChanged);
}

void Toggle::SetOn(bool on) {
  if (std::exchange(_isOn, on) == on) return;
  ShowState();
  onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (_interactable && Canvas::StateOf(*Object()).interactable) SetOn(!_isOn);
}

void Toggle::ShowState() const {
  if (_graphic) _graphic->SetEnabled(_isOn);
}

}  // namespace shelvora
