/*
 * Drag events move the content at once and add up in _dragged, which the late update turns into a
 * smoothed velocity. Once the finger lifts, Coast carries that velocity on with friction and pulls
 * the content back by what Overshoot reports. Drags, the wheel and coasting move the content
 * through MoveContent, which drops an axis that may not scroll.
 */
#include "engine/ui/scroll/scroll_view.h"

#include "engine/core/game_time.h"

namespace shelvora {
namespace {

// Rates are of exponential decay, per second; lengths are in units of the interface.
constexpr float kFrictionRate = 2.5f;
constexpr float kFrictionRatePastEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kFingerFollowRate = 25;
constexpr float kRestingSpeed = 5;
constexpr float kRestingOvershoot = 0.5f;
/// Pulled this far past an end, the content follows the finger half as readily.
constexpr float kStretchLength = 60;
constexpr float kLengthPerWheelTurn = 900;

// The share that is left after a time, the same however that time is cut into frames. At rate 12,
// 1/60 of a second leaves about 0.82.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _content, _horizontal, _vertical, _elastic);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _finger = event.id;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // A finger that begins a drag later takes over, and the earlier one's events are dropped.
  if (_finger != event.id) return;
  // Both ends of the movement are converted, so that the move is in the parent's units and not the
  // screen's.
  const std::optional<Vec2> to = ScreenToLocal(*_content->Parent(), event.position);
  const std::optional<Vec2> from = ScreenToLocal(*_content->Parent(), event.position - event.delta);
  if (!to || !from) return;
  const Vec2 move = (*to - *from) / (1.f + glm::abs(Overshoot()) / kStretchLength);
  _dragged += move;
  MoveContent(move);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  // The last movement has to count before the finger is forgotten, or OnDrag would ignore it.
  OnDrag(event);
  if (_finger == event.id) _finger.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  StopMovement();
  MoveContent((_vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.wheel * kLengthPerWheelTurn);
  ClampContent();
}

Rect ScrollView::Viewport() const { return _content->Parent().As<RectNode>()->LocalRect(); }

void ScrollView::OnLateUpdate() {
  const float seconds = Time::Delta();
  // Cleared even if the update stops early, so that an old drag does not count in a later frame.
  const Vec2 dragged = std::exchange(_dragged, Vec2(0));
  if (!_content || seconds <= 0) return;
  if (_finger) {
    // A finger held still contributes zero, so the velocity dies away and lifting it after a rest
    // hardly flings the content.
    _velocity = glm::mix(dragged / seconds, _velocity, Decay(kFingerFollowRate, seconds));
  } else {
    Coast(seconds);
  }
  if (!_elastic) ClampContent();
}

void ScrollView::OnDisable() {
  _finger.reset();
  StopMovement();
}

Vec2 ScrollView::Overshoot() const {
  const Rect view = Viewport();
  const Vec2 min = Vec2(_content->LocalPosition()) + _content->LocalRect().min;
  const Vec2 size = _content->Size();
  const Vec2 hidden = glm::max(size - view.size, 0.f);
  const Vec2 scrolled(min.x - view.min.x, min.y + size.y - view.Max().y);
  // Zero while within range. Content 500 high in a view of 300 may scroll from 0 to 200, so 230
  // gives 30. Horizontally the range is negative, from -hidden.x to 0.
  return scrolled - glm::clamp(scrolled, Vec2(-hidden.x, 0), Vec2(0, hidden.y));
}

void ScrollView::MoveContent(Vec2 by) {
  by *= Vec2(_horizontal, _vertical);
  if (by != Vec2(0)) _content->SetAnchoredPosition(_content->AnchoredPosition() + by);
}

void ScrollView::Coast(float seconds) {
  const Vec2 overshoot = Overshoot();
  Vec2 move(0);
  for (const int axis : {0, 1}) {
    // Past an end the velocity dies much faster, which leaves the movement to the spring.
    _velocity[axis] *= Decay(overshoot[axis] == 0 ? kFrictionRate : kFrictionRatePastEnd, seconds);
    if (std::abs(_velocity[axis]) < kRestingSpeed) _velocity[axis] = 0;
    // Within the resting overshoot nothing is left, so this move closes the gap in one step
    // instead of creeping towards the end.
    const float left = std::abs(overshoot[axis]) < kRestingOvershoot ? 0 : Decay(kSpringRate, seconds);
    move[axis] = _velocity[axis] * seconds - overshoot[axis] * (1 - left);
  }
  MoveContent(move);
}

}  // namespace shelvora
