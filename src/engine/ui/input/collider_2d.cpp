/*
 * Grows the rectangle by the padding at both ends of each axis: a width of 100 padded by 20
 * becomes 140.
 */
#include "engine/ui/input/collider_2d.h"

namespace shelvora {

REGISTER_COMPONENT(Collider2D);

void Collider2D::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _padding);
}

bool Collider2D::IsHit(Vec2 point) const {
  const Rect rect = RectOf(*this).LocalRect();
  return Rect{rect.min - _padding, rect.size + 2.f * _padding}.Contains(point);
}

}  // namespace shelvora
