/*
 * Gathers input as it arrives and turns it into a state that holds still for a frame. At
 * BeginFrame the wheel's turn and the typed text move over whole, while touches pass through Apply
 * one change at a time. What a finger cannot take yet goes back into the queue, in order, for a
 * later frame.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace shelvora {
namespace {

struct State {
  std::vector<Touch> touches, queuedTouches;
  float wheel = 0, queuedWheel = 0;
  Vec2 wheelPosition{0};
  std::string typed, queuedTyped;
  bool multiTouch = true;
} state;

bool HasLifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// Applies a queued change. False when its finger has already changed in this frame, so it must wait.
bool Apply(const Touch& change) {
  const auto touch = std::ranges::find(state.touches, change.fingerId, &Touch::fingerId);
  if (touch == state.touches.end()) {
    if (change.phase == TouchPhase::Began && (state.multiTouch || state.touches.empty())) {
      state.touches.push_back(change);
    }
    // A change for a finger that is not listed is used up as well. Otherwise the moves of an
    // ignored finger would stay queued for ever.
    return true;
  }
  const bool movesOn = touch->phase == TouchPhase::Moved && change.phase == TouchPhase::Moved;
  // BeginFrame makes each finger Stationary, so another phase here means that it has changed in
  // this frame. Only moves may follow moves; their deltas add up, so x from 10 to 13 to 18 gives
  // 8.
  if (touch->phase != TouchPhase::Stationary && !movesOn) return false;
  if (HasLifted(change)) {
    touch->phase = change.phase;
  } else if (change.position != touch->position) {
    touch->phase = TouchPhase::Moved;
  }
  touch->delta += change.position - touch->position;
  touch->position = change.position;
  return true;
}

}  // namespace

std::span<const Touch> Input::Touches() { return state.touches; }
float Input::Wheel() { return state.wheel; }
Vec2 Input::WheelPosition() { return state.wheelPosition; }
const std::string& Input::Typed() { return state.typed; }
void Input::SetMultiTouch(bool enabled) { state.multiTouch = enabled; }

void Input::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
  state.queuedTouches.push_back({fingerId, phase, position});
}

void Input::QueueWheel(float turn, Vec2 position) {
  state.queuedWheel += turn;
  state.wheelPosition = position;
}

void Input::QueueTyped(std::string_view text) { state.queuedTyped += text; }

void Input::BeginFrame() {
  state.wheel = std::exchange(state.queuedWheel, 0.f);
  state.typed = std::exchange(state.queuedTyped, {});

  // Fingers lifted in the last frame have been shown once. They go before the queue is applied, so
  // that the same id can begin again.
  std::erase_if(state.touches, HasLifted);
  // Leaving out the delta sets it to zero, from which Apply adds up.
  for (Touch& touch : state.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
  for (const Touch& change : std::exchange(state.queuedTouches, {})) {
    // Once one change of a finger waits, its later ones must too. With Moved, Ended, Moved queued,
    // the last would otherwise merge with the first and overtake the end.
    const bool fingerWaits = std::ranges::count(state.queuedTouches, change.fingerId, &Touch::fingerId) > 0;
    if (fingerWaits || !Apply(change)) state.queuedTouches.push_back(change);
  }
}

void Input::CancelTouches() {
  // Pending changes go first, or a queued Began could still put a finger down. The cancellations
  // themselves show from the next BeginFrame.
  state.queuedTouches.clear();
  for (const Touch& touch : state.touches) {
    if (!HasLifted(touch)) QueueTouch(touch.fingerId, TouchPhase::Canceled, touch.position);
  }
}

}  // namespace shelvora
