// Fingers, the wheel and typing, as they stand in the current frame.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace shelvora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};  ///< In pixels from the bottom left.
  Vec2 delta{0};     ///< Since the frame before.
};

namespace Input {

/// The fingers that are down or were lifted in this frame, in the order in which they came down.
std::span<const Touch> Touches();
/// How far the wheel turned in this frame: 0.1 a notch, forward positive.
float Wheel();
/// Where the mouse was when the wheel last turned.
Vec2 WheelPosition();
/// The UTF-8 text typed in this frame, with '\b' for backspace and '\n' for return.
const std::string& Typed();
/// While off, a finger is ignored if another is down.
void SetMultiTouch(bool enabled);

// For the host. What it queues shows in the coming frames; a finger changes phase once a frame, so even
// the quickest tap begins in one frame and ends in the next.
void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
void QueueWheel(float turn, Vec2 position);
void QueueTyped(std::string_view text);

// For the engine.
void BeginFrame();
/// Ends every touch as canceled, for when the application loses its input.
void CancelTouches();

}  // namespace Input
}  // namespace shelvora
