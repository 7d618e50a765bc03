// Where the game's picture lies in a window of another shape.
#pragma once

#include "engine/core/math.h"

namespace shelvora::host {

/// The largest rectangle of whole pixels with the proportions of `shape`, centred in `area`.
Rect Letterbox(Vec2 shape, Vec2 area);

}  // namespace shelvora::host
