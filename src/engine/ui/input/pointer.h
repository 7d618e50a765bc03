// Turns the frame's touches into the calls of pointer_handlers.h.
#pragma once

#include "engine/ui/input/pointer_handlers.h"

namespace shelvora::Pointer {

/// The topmost object of any canvas that a touch at this screen point hits, or null.
Ref<Node> Raycast(Vec2 point);
/// The object whose click handlers a tap at this screen point would reach, or null.
Ref<Node> ClickTarget(Vec2 point);

// For the engine.
void Update();
void Stop();

}  // namespace shelvora::Pointer
