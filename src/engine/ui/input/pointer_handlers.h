// What a component implements to hear of touches on its object. A touch goes to the topmost object that it hits,
// or to the nearest above that one that has a running handler of the kind.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

struct PointerEvent {
  int id = 0;        ///< The finger; the mouse is 0.
  Vec2 position{0};  ///< In screen pixels from the bottom left.
  Vec2 delta{0};     ///< Since the frame before.
  float wheel = 0;   ///< As Input::Wheel gives it.
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears of the end of a press on its object: the finger is lifted anywhere, or another object starts to drag.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Hears, after the up, of a finger that came down and was lifted on its object without dragging another.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Hears, in place of the up, of a press that the system took away.
class CancelHandler {
 public:
  virtual ~CancelHandler() = default;
  virtual void OnCancel(const PointerEvent& event) = 0;
};

/// Follows a finger once it has moved a little way. Every drag that begins also ends.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// In each frame in which the finger moves, from the frame of the beginning on.
  virtual void OnDrag(const PointerEvent& event) = 0;
  /// The delta is a last move, which no OnDrag has reported.
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace shelvora
