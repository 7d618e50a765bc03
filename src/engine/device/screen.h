// The surface that the game is shown on.
#pragma once

#include "engine/core/math.h"

namespace shelvora::Screen {

/// In pixels. Screen positions count from the bottom left.
Vec2 Size();
float Dpi();
/// The size of the part that no notch or rounded corner covers.
Vec2 SafeSize();

// For the host.
void Set(Vec2 size, float dpi, Vec2 covered = Vec2(0));

}  // namespace shelvora::Screen
