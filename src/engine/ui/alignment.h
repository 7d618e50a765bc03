// Where something stands within a rectangle.
#pragma once

#include "engine/core/fields/enum_names.h"
#include "engine/core/math.h"

namespace shelvora {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the spare room that lies to the left (x) and above (y): 0, 0.5 or 1.
inline Vec2 RoomBefore(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) / 2.f;
}

}  // namespace shelvora
