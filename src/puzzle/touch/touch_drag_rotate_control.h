// Turns the pile when the player drags. An EventTrigger on the level's screen passes the drags on.
#pragma once

#include "engine/ui/input/pointer_handlers.h"

namespace shelvora {

/// Rolls the pile like a ball under the finger, smoothly, and only while the level is Playing.
class TouchDragRotateControl : public Component, public DragHandler {
 public:
  void Fields(FieldList& fields) override;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnUpdate() override;
  /// For each frame in which the smoothed offset moves, by `step`.
  virtual void TurnPile(Vec2 step);

  Ref<Node> _rotateRoot;
  /// The pixels of the latest drag event; zero between drags.
  Vec2 _delta{0};

 private:
  Vec2 _angularSpeed{100};
  float _dragSmoothTime = 0.2f;
  float _checkSqr = 0.0001f;

  std::optional<int> _draggingPointer;
  Vec2 _dragOffsetCurrent{0};
  Vec2 _dragOffsetTarget{0};
  Vec2 _dragMoveVelocity{0};
};

/// Keeps a limited pitch and a free yaw instead.
class TouchDragClampRotateControl : public TouchDragRotateControl {
 public:
  void Fields(FieldList& fields) override;

  void Reset(float pitch, float yaw);
  /// The share of the way that is covered in `elapsed` seconds. A negative damping covers all of it.
  static float GetDampenFactor(float damping, float elapsed);
  static float GetSensitivity() { return 1; }

 private:
  void TurnPile(Vec2 step) override;

  float _damping = -1;
  float _pitch = 0;
  float _pitchSensitivity = 0.25f;
  float _pitchMin = -10;
  float _pitchMax = 45;
  float _yaw = 0;
  float _yawSensitivity = 0.25f;
  float _currentPitch = 0;
  float _currentYaw = 0;
};

}  // namespace shelvora
