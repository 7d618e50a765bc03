/*
 * Pointer events from a trigger on the same object become presses, moves, clicks and zooms. The
 * map of fingers that are down, with their last positions, decides which: one finger moves and two
 * pinch. The wheel bypasses the map and is read at each update.
 */
#include "toolkit/input/touch_listeners.h"

#include "engine/device/input.h"
#include "engine/ui/input/event_trigger.h"

namespace shelvora {
namespace {

// Negative, so that a positive wheel value gives a negative amount, as two spreading fingers do.
constexpr float kZoomPerWheelUnit = -500;

}  // namespace

REGISTER_COMPONENT(MouseTouchListening);
REGISTER_COMPONENT(FingerTouchRaycastListening);

void MouseTouchListening::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, FunTouchOptDown, FunTouchOptUp, FunTouchOptClick, FunTouchOptMove, FunTouchOptScale);
}

void MouseTouchListening::OnCreate() {
  const Ref<EventTrigger> trigger = Object()->GetOrAddComponent<EventTrigger>();
  trigger->onPointerDown.Add(Bind(this, &MouseTouchListening::OnPointerDown));
  trigger->onPointerUp.Add(Bind(this, &MouseTouchListening::OnPointerUp));
  trigger->onDrag.Add(Bind(this, &MouseTouchListening::OnDrag));
  trigger->onCancel.Add(Bind(this, &MouseTouchListening::OnCancel));
}

void MouseTouchListening::OnUpdate() {
  if (Input::Wheel() != 0) FunTouchOptScale(Vec3(0), kZoomPerWheelUnit * Input::Wheel());
}

void MouseTouchListening::OnPointerDown(const PointerEvent& event) {
  _dictTouch[event.id] = event.position;
  if (_dictTouch.size() != 1) return;
  // Reset only by the first finger, so a drag by any finger rules out the click until all are
  // lifted.
  _bMove = false;
  FunTouchOptDown({event.position, 0});
}

void MouseTouchListening::OnPointerUp(const PointerEvent& event) {
  _dictTouch.erase(event.id);
  if (!_dictTouch.empty()) return;
  // The click is raised before the release, so listeners to both hear of it first.
  if (!_bMove) FunTouchOptClick({event.position, 0});
  FunTouchOptUp({event.position, 0});
}

void MouseTouchListening::OnDrag(const PointerEvent& event) {
  _bMove = true;
  if (!_dictTouch.contains(event.id)) return;  // it came down on a child that kept the press
  if (_dictTouch.size() == 1) {
    // Storing the new position makes the next report start here: from x 10 to 13 and then 15, the
    // steps are 3 and 2.
    const Vec2 before = std::exchange(_dictTouch[event.id], event.position);
    FunTouchOptMove({event.position, 0}, {event.position - before, 0});
  } else if (_dictTouch.size() == 2) {
    Pinch(event);
  }
}

void MouseTouchListening::Pinch(const PointerEvent& event) {
  // These are references into the map, so the second distance below already sees the moved finger,
  // while the centre keeps the value from before the move. With fingers at x 0 and 100, moving the
  // latter to 80 reports the centre 50 and the amount 20.
  const Vec2& first = _dictTouch.front().second;
  const Vec2& second = _dictTouch.back().second;
  const Vec2 center = (first + second) / 2.f;
  const float distanceBefore = glm::distance(first, second);
  _dictTouch.at(event.id) = event.position;
  const float closing = distanceBefore - glm::distance(first, second);
  if (closing != 0) FunTouchOptScale({center, 0}, closing);
}

void FingerTouchRaycastListening::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, FunTouchOptDown, FunTouchOptUp, FunTouchOptMove);
}

}  // namespace shelvora
