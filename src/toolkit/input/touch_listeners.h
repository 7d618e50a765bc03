// Components that turn touches into gestures.
//
//     "MouseTouchListening": {"FunTouchOptDown": "Press", "FunTouchOptUp": ..., "FunTouchOptClick": ...,
//                             "FunTouchOptMove": ..., "FunTouchOptScale": ...}
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/input/pointer_handlers.h"

namespace shelvora {

struct RaycastHit;

/// Positions are screen pixels, with a z of 0.
class MouseTouchListening : public Component {
 public:
  void Fields(FieldList& fields) override;

  void OnPointerDown(const PointerEvent& event);
  void OnPointerUp(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnCancel(const PointerEvent& event) { OnPointerUp(event); }

  /// The first finger comes down; the last is lifted; and before that up, if none was dragged.
  Event<Vec3> FunTouchOptDown, FunTouchOptUp, FunTouchOptClick;
  /// A single finger's position, and its way since the last report.
  Event<Vec3, Vec3> FunTouchOptMove;
  /// The centre and amount of a zoom: positive when two fingers close or the wheel turns back.
  Event<Vec3, float> FunTouchOptScale;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { _dictTouch.clear(); }
  void Pinch(const PointerEvent& event);

  OrderedMap<int, Vec2> _dictTouch;
  bool _bMove = false;
};

/// Declares the events of touches that hit something in the world. It raises none of them.
class FingerTouchRaycastListening : public Component {
 public:
  void Fields(FieldList& fields) override;

  void TouchDown() {}
  void TouchUp() {}
  void TouchMove() {}

  Event<const RaycastHit*> FunTouchOptDown, FunTouchOptUp, FunTouchOptMove;
};

}  // namespace shelvora
