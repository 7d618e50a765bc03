/*
 * Lists the eight pointer events as fields, so that a template can name a receiver for each.
 */
#include "engine/ui/input/event_trigger.h"

namespace shelvora {

REGISTER_COMPONENT(EventTrigger);

void EventTrigger::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, onPointerDown, onPointerUp, onPointerClick, onCancel, onBeginDrag, onDrag, onEndDrag, onWheel);
}

}  // namespace shelvora
