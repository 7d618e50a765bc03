/*
 * Multiplies the group's alpha into the state and combines its two touch flags by "and", so a true
 * never undoes another group's false.
 */
#include "engine/ui/canvas_group.h"

namespace shelvora {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _alpha, _interactable, _blocksRaycasts);
}

void CanvasGroup::Narrow(CanvasState& state) const {
  state.alpha *= _alpha;
  state.interactable &= _interactable;
  state.blocksRaycasts &= _blocksRaycasts;
}

}  // namespace shelvora
