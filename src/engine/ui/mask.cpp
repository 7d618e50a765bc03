/*
 * Intersects the mask's rectangle with any clip already set; rectangles that do not meet give a
 * size of zero.
 */
#include "engine/ui/mask.h"

namespace shelvora {

REGISTER_COMPONENT(Mask);

void Mask::Narrow(CanvasState& state) const {
  const Rect own = ScreenRect(RectOf(*this));
  const Rect outer = state.clip.value_or(own);
  const Vec2 min = glm::max(own.min, outer.min);
  state.clip = Rect{min, glm::max(glm::min(own.Max(), outer.Max()) - min, 0.f)};
}

}  // namespace shelvora
