// Shows a mesh at its object's place.
#pragma once

#include "engine/render/mesh/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/scene/component.h"

namespace shelvora {

/// Each of the materials draws the whole mesh. Where a template gives none, there is "Materials/Lit".
class MeshRenderer : public Component {
 public:
  /// The running renderers, in the order in which they were enabled.
  static const std::vector<Ref<MeshRenderer>>& All();

  void Fields(FieldList& fields) override;

  const Asset<Mesh>& SharedMesh() const { return _mesh; }
  const std::vector<Asset<Material>>& SharedMaterials() const;
  void SetSharedMaterials(std::vector<Asset<Material>> materials) { _materials = std::move(materials); }
  /// The first material, which the first call replaces with a copy that this renderer alone uses.
  Material& OwnMaterial();

  bool CastsShadows() const { return _castShadows; }
  /// Meant for the ground: shadows fall on the plane of its flattest side. Off unless set; three at most do.
  bool ReceivesShadows() const { return _receiveShadows; }
  void SetReceiveShadows(bool receive) { _receiveShadows = receive; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Asset<Mesh> _mesh;
  mutable std::vector<Asset<Material>> _materials;
  Asset<Material> _ownMaterial;
  bool _castShadows = true;
  bool _receiveShadows = false;
};

}  // namespace shelvora
