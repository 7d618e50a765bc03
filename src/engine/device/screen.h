// The surface that the game is shown on.
#pragma once

#include "engine/core/math.h"

namespace shelvora::Screen {

/// In pixels. Screen positions count from the bottom left.
Vec2 Size();
float Dpi();

// For the host.
void Set(Vec2 size, float dpi);

}  // namespace shelvora::Screen
