/*
 * Scales by the tighter side: a shape of 720 by 1280 in 1600 by 960 becomes 540 by 960 at (530,
 * 0).
 */
#include "host/window/letterbox.h"

#include <algorithm>

namespace shelvora::host {

Rect Letterbox(Vec2 shape, Vec2 area) {
  const float scale = std::min(area.x / shape.x, area.y / shape.y);
  const Vec2 size = glm::max(glm::round(shape * scale), Vec2(1));
  return {glm::floor((area - size) / 2.f), size};
}

}  // namespace shelvora::host
