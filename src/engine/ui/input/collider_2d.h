// An unseen area that touches hit while it is enabled: the object's rectangle, grown on each side by the padding.
//
//     "Collider2D": {"padding": [20, 20]}
#pragma once

#include "engine/ui/canvas.h"

namespace shelvora {

class Collider2D : public Component, public HitArea {
 public:
  void Fields(FieldList& fields) override;
  bool IsHit(Vec2 point) const override;

 private:
  Vec2 _padding{0};
};

}  // namespace shelvora
