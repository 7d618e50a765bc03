// Lines in the world that help while developing. The renderer shows them only when it is told to.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace shelvora::DebugLines {

struct Line {
  Vec3 from;
  Vec3 to;
  Color color;
};

/// The line lasts for this frame.
void Draw(Vec3 from, Vec3 to, Color color);
std::span<const Line> OfThisFrame();

}  // namespace shelvora::DebugLines
