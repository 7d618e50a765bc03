// Clips an object and all below it to the object's rectangle, for drawing and for touches.
//
//     "Mask": {}
#pragma once

#include "engine/ui/canvas.h"

namespace shelvora {

class Mask : public CanvasFilter {
 public:
  void Narrow(CanvasState& state) const override;
};

}  // namespace shelvora
