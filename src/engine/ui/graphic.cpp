/*
 * Keeps a mesh for each graphic and rebuilds it only when it is asked for after a change.
 * CurrentMesh has BuildMesh fill the cleared mesh and then lets the running effects alter it in
 * component order. DrawOnCanvas skips both for a fully transparent colour.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/mesh_effect.h"

namespace shelvora {

void Graphic::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _color, _material, _raycastTarget);
}

const UiMesh& Graphic::CurrentMesh() {
  // Lowered before the build, so a MarkDirty made during it counts for the next call, and a build
  // that fails is not repeated until something changes.
  if (std::exchange(_dirty, false)) {
    _mesh.Clear();
    Errors::Guard("building a graphic", [&] {
      BuildMesh(_mesh);
      ApplyEffects(_mesh);
    });
  }
  return _mesh;
}

void Graphic::DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) {
  if (_color.a > 0) Draw(CurrentMesh(), list, alpha, clip);
}

bool Graphic::IsHit(Vec2 point) const { return _raycastTarget && LocalRect().Contains(point); }

void Graphic::BuildMesh(UiMesh& mesh) { mesh.AddRect(LocalRect(), UiMesh::kWholeTexture, _color); }

void Graphic::ApplyEffects(UiMesh& mesh) const {
  for (const Ref<MeshEffect>& effect : Object()->GetComponents<MeshEffect>()) {
    if (effect->IsRunning()) effect->ModifyMesh(mesh);
  }
}

void Graphic::Draw(const UiMesh& mesh, DrawList& list, float alpha, const std::optional<Rect>& clip) const {
  list.Add({MainTexture(), _material.get(), clip}, mesh.vertices, mesh.indices, Object()->WorldMatrix(), alpha);
}

}  // namespace shelvora
