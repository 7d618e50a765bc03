/*
 * ModifyMesh takes the mesh as earlier effects left it and rebuilds it from tinted, shifted copies
 * with the unchanged original at the end. The colour is written into the vertices, so a new one
 * has to mark the graphic dirty.
 */
#include "engine/ui/mesh_effect.h"

#include "engine/ui/graphic.h"

namespace shelvora {

REGISTER_COMPONENT(Shadow);
REGISTER_COMPONENT(Outline);

void MeshEffect::MarkGraphicDirty() const {
  if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->MarkDirty();
}

void Shadow::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _effectColor, _effectDistance);
}

void Shadow::SetEffectColor(Color color) {
  _effectColor = color;
  MarkGraphicDirty();
}

void Shadow::ModifyMesh(UiMesh& mesh) {
  const UiMesh original = std::exchange(mesh, {});
  const auto appendCopy = [&] {
    // The indices go in first, while the vertex count is still the offset of the new copy.
    for (const std::uint32_t index : original.indices) mesh.indices.push_back(mesh.vertices.size() + index);
    mesh.vertices.insert(mesh.vertices.end(), original.vertices.begin(), original.vertices.end());
    return std::span(mesh.vertices).last(original.vertices.size());
  };
  for (const Vec2 offset : Offsets()) {
    for (FlatVertex& vertex : appendCopy()) {
      vertex.position += Vec3(offset, 0);
      vertex.color = _effectColor.WithAlpha(_effectColor.a * vertex.color.a);
    }
  }
  // Added last, so that the original is drawn over its shadows.
  appendCopy();
}

std::vector<Vec2> Outline::Offsets() const {
  constexpr int kDirections = 8;
  std::vector<Vec2> offsets;
  for (int i = 0; i < kDirections; ++i) {
    const float angle = glm::radians(360.f) * i / kDirections;
    // The steps are 45 degrees apart. The distance scales x and y separately, so [2, 1] puts the
    // copies on an ellipse.
    offsets.push_back(EffectDistance() * Vec2(std::cos(angle), std::sin(angle)));
  }
  return offsets;
}

}  // namespace shelvora
