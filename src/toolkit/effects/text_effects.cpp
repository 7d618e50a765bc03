/*
 * Recolours or moves the vertices of a text's mesh in place, the gradient by its triangle indices,
 * six to a quad, and CircleText by its vertices, four to a glyph.
 */
#include "toolkit/effects/text_effects.h"

#include "toolkit/math/m_math.h"

namespace shelvora {
namespace {

constexpr std::size_t kCornersPerGlyph = 4;

}  // namespace

REGISTER_COMPONENT(TextVerticalGradientTwoColor);
REGISTER_COMPONENT(CircleText);

void TextVerticalGradientTwoColor::Fields(FieldList& fields) {
  MeshEffect::Fields(fields);
  ADD_FIELDS(fields, _colorTop, _colorBottom);
}

void TextVerticalGradientTwoColor::ModifyMesh(UiMesh& mesh) {
  // Going by the triangles leaves the quads whole for the effects that follow.
  constexpr std::array kIsTopEdge{true, true, false, false, false, true};
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    mesh.vertices[mesh.indices[i]].color = kIsTopEdge[i % kIsTopEdge.size()] ? _colorTop : _colorBottom;
  }
}

void CircleText::Fields(FieldList& fields) {
  MeshEffect::Fields(fields);
  ADD_FIELDS(fields, _radius, _spaceCoff);
}

void CircleText::ModifyMesh(UiMesh& mesh) {
  if (_radius == 0) return;
  const auto radius = static_cast<float>(_radius);
  for (std::size_t first = 0; first + kCornersPerGlyph <= mesh.vertices.size(); first += kCornersPerGlyph) {
    const std::span glyph(&mesh.vertices[first], kCornersPerGlyph);
    const Vec3 center = (glyph[0].position + glyph[2].position) / 2.f;
    // The distance along the line becomes an arc: x = 50 with radius 100 and spaceCoff 1 is 0.5
    // radians, a turn of about -28.6 degrees.
    const float turn = -glm::degrees(center.x * _spaceCoff / radius);
    for (FlatVertex& corner : glyph) {
      // Moves the glyph's centre to the top of the circle, then turns it about the origin. The
      // centre's height is lost, so several lines share one circle.
      corner.position = MMath::CircleAnglePosition(corner.position - center + kUp * radius, Vec3(0), turn);
    }
  }
}

}  // namespace shelvora
