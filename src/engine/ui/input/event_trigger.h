// Offers every pointer notice on its object as an event. None of them goes on to the objects above.
//
//     "EventTrigger": {"onPointerDown": "Press", "onPointerUp": ..., "onPointerClick": ..., "onCancel": ...,
//                      "onBeginDrag": ..., "onDrag": ..., "onEndDrag": ..., "onWheel": ...}
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/input/pointer_handlers.h"

namespace shelvora {

class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public CancelHandler,
                     public DragHandler,
                     public WheelHandler {
 public:
  void Fields(FieldList& fields) override;

  void OnPointerDown(const PointerEvent& event) override { onPointerDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onPointerUp(event); }
  void OnPointerClick(const PointerEvent& event) override { onPointerClick(event); }
  void OnCancel(const PointerEvent& event) override { onCancel(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
  void OnWheel(const PointerEvent& event) override { onWheel(event); }

  Event<const PointerEvent&> onPointerDown, onPointerUp, onPointerClick, onCancel;
  Event<const PointerEvent&> onBeginDrag, onDrag, onEndDrag, onWheel;
};

}  // namespace shelvora
