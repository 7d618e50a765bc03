/*
 * Sums the drag events of one pointer into a target offset, and each frame moves a smoothed offset
 * towards it while the level is Playing. The step between two frames goes to TurnPile. The base
 * class turns the root node by that step; the clamped class takes it only as a signal and works
 * out its angles from the latest event's pixels.
 */
#include "puzzle/touch/touch_drag_rotate_control.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/device/screen.h"
#include "level/guides/rotate_guide_mgr.h"
#include "puzzle/game_mgr.h"
#include "puzzle/touch/finger_touch_mgr.h"

namespace shelvora {
namespace {

constexpr float kReferenceHeight = 1280;

/// The pixels of drag that make one unit of offset. It is never kept, since a window can be resized during a level.
float ScreenScale() { return Screen::Dpi() * Screen::Size().y / kReferenceHeight; }

/// One step of a critically damped spring.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float seconds) {
  if (smoothTime <= 0) return target;
  // From rest with a smoothTime of 0.2, omega is 10. After 0.1 seconds decay is about 0.37, and a
  // distance of 1 has shrunk to 2 * 0.37, or 0.74.
  const float omega = 2 / smoothTime;
  const float decay = std::exp(-omega * seconds);
  const Vec2 offset = current - target;
  const Vec2 pull = (velocity + omega * offset) * seconds;
  velocity = (velocity - omega * pull) * decay;
  return target + (offset + pull) * decay;
}

}  // namespace

REGISTER_COMPONENT(TouchDragRotateControl);
REGISTER_COMPONENT(TouchDragClampRotateControl);

void TouchDragRotateControl::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _rotateRoot, _angularSpeed, _dragSmoothTime, _checkSqr);
  ADD_HANDLER(fields, OnBeginDrag);
  ADD_HANDLER(fields, OnDrag);
  ADD_HANDLER(fields, OnEndDrag);
}

void TouchDragRotateControl::OnBeginDrag(const PointerEvent& event) {
  // A second finger that begins a drag takes over, and the first one's later events fail the id
  // test.
  _draggingPointer = event.id;
  _dragOffsetCurrent = _dragOffsetTarget = _dragMoveVelocity = Vec2(0);
}

void TouchDragRotateControl::OnDrag(const PointerEvent& event) {
  if (event.id != _draggingPointer) return;
  // At 400 dpi and a height of 2560 one unit is 800 pixels, so an event of 80 pixels adds 0.1.
  _dragOffsetTarget += event.delta / ScreenScale();
  _delta = event.delta;
}

void TouchDragRotateControl::OnEndDrag(const PointerEvent& event) {
  if (event.id != _draggingPointer) return;
  // The offsets stay as they are, so the pile glides on to its target after the finger has lifted.
  _draggingPointer.reset();
  _dragOffsetTarget += event.delta / ScreenScale();
  _delta = Vec2(0);
}

void TouchDragRotateControl::OnUpdate() {
  const Vec2 rest = _dragOffsetTarget - _dragOffsetCurrent;
  // Both sides are squares: the default 0.0001 stops the motion once the rest is 0.01 or less.
  if (!GameMgr::IsPlaying() || glm::dot(rest, rest) <= _checkSqr) return;
  const Vec2 before = _dragOffsetCurrent;
  _dragOffsetCurrent = SmoothDamp(before, _dragOffsetTarget, _dragMoveVelocity, _dragSmoothTime, Time::Delta());
  TurnPile(_dragOffsetCurrent - before);
}

void TouchDragRotateControl::TurnPile(Vec2 step) {
  _rotateRoot->Rotate(kForward, -_angularSpeed.x * step.x);
  _rotateRoot->Rotate(kRight, _angularSpeed.y * step.y);
  // Drops the highlighted element, so lifting the finger after a turn does not count as a pick.
  FingerTouchMgr::Instance()->ClearTouchInfos();
  RotateGuideMgr::Instance()->SetStatus(false);
}

void TouchDragClampRotateControl::Fields(FieldList& fields) {
  TouchDragRotateControl::Fields(fields);
  ADD_FIELDS(fields, _damping, _pitch, _pitchSensitivity, _pitchMin, _pitchMax, _yaw, _yawSensitivity);
}

void TouchDragClampRotateControl::Reset(float pitch, float yaw) {
  // Target and current angle are set together, so the next turn has no old distance to make up.
  // The node itself moves only with that turn.
  _pitch = _currentPitch = pitch;
  _yaw = _currentYaw = yaw;
}

float TouchDragClampRotateControl::GetDampenFactor(float damping, float elapsed) {
  // A damping of 5 over 0.1 seconds gives about 0.39; zero gives 0, so nothing would move.
  return damping < 0 ? 1 : 1 - std::exp(-damping * elapsed);
}

void TouchDragClampRotateControl::TurnPile(Vec2 /*step*/) {
  _yaw -= _yawSensitivity * _delta.x;
  // An event of 40 pixels adds 10 at the default sensitivity, so a pitch of 40 ends at the limit
  // of 45.
  _pitch = std::clamp(_pitch + _pitchSensitivity * _delta.y, _pitchMin, _pitchMax);
  const float share = GetDampenFactor(_damping, Time::Delta());
  _currentPitch = std::lerp(_currentPitch, _pitch, share);
  _currentYaw = std::lerp(_currentYaw, _yaw, share);
  _rotateRoot->SetLocalEulerAngles({_currentPitch, 0, _currentYaw});
}

}  // namespace shelvora
