/*
 * Colours each vertex by its place between the mesh's lowest and highest coordinate on one axis.
 * ModifyMesh scales that place to 0 to 1, and Gradient::Evaluate looks up colour and alpha for it
 * in separate key lists.
 */
#include "toolkit/effects/ui_gradient_color.h"

namespace shelvora {
namespace {

float Lerp(float from, float to, float t) { return std::lerp(from, to, t); }

template <class T>
T ValueAt(const std::vector<Gradient::Key<T>>& keys, float t, T withoutKeys) {
  if (keys.empty()) return withoutKeys;
  const auto next = std::ranges::find_if(keys, [t](const Gradient::Key<T>& key) { return key.time > t; });
  if (next == keys.begin()) return next->value;
  const auto last = std::prev(next);
  if (next == keys.end()) return last->value;
  // The next key is later than t and the last one is not, so the divisor is above zero even where
  // two keys share a time. Keys at 0.2 and 0.6 give 0.25 for t = 0.3.
  return Lerp(last->value, next->value, (t - last->time) / (next->time - last->time));
}

}  // namespace

REGISTER_COMPONENT(UIGradientColor);

Color Gradient::Evaluate(float t) const { return ValueAt(colorKeys, t, kWhite).WithAlpha(ValueAt(alphaKeys, t, 1.f)); }

void UIGradientColor::Fields(FieldList& fields) {
  MeshEffect::Fields(fields);
  ADD_FIELDS(fields, _gradientType, _offset, _gradient);
}

void UIGradientColor::ModifyMesh(UiMesh& mesh) {
  const bool horizontal = _gradientType == GradientAxis::Horizontal;
  // The search for the lowest and highest vertex needs at least one element, hence the check for
  // an empty mesh.
  if (mesh.indices.empty() || (!horizontal && _gradientType != GradientAxis::Vertical)) return;
  const auto coordinate = [&](const FlatVertex& vertex) { return horizontal ? vertex.position.x : vertex.position.y; };
  const auto [lowest, highest] = std::ranges::minmax(mesh.TriangleStream(), {}, coordinate);
  const float extent = coordinate(highest) - coordinate(lowest);
  for (FlatVertex& vertex : mesh.vertices) {
    const float along = extent > 0 ? (coordinate(vertex) - coordinate(lowest)) / extent : 0;
    // With an offset of 0.25, a vertex at 0.75 gets the colour of 0.5.
    vertex.color = _gradient.Evaluate(along - _offset);
  }
}

}  // namespace shelvora
