/*
 * Keeps the list of enabled renderers and gives each one its materials, shared until it asks for
 * its own.
 */
#include "engine/render/mesh/mesh_renderer.h"

namespace shelvora {
namespace {

std::vector<Ref<MeshRenderer>> runningRenderers;

}  // namespace

REGISTER_COMPONENT(MeshRenderer);

const std::vector<Ref<MeshRenderer>>& MeshRenderer::All() { return runningRenderers; }

void MeshRenderer::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _mesh, _materials, _castShadows, _receiveShadows);
}

const std::vector<Asset<Material>>& MeshRenderer::SharedMaterials() const {
  // Filled on first use, even through a const renderer, so that front() is valid in OwnMaterial.
  if (_materials.empty()) _materials.push_back(Resources::Load<Material>("Materials/Lit"));
  return _materials;
}

Material& MeshRenderer::OwnMaterial() {
  const Asset<Material> first = SharedMaterials().front();
  if (!first) throw std::runtime_error(Object()->Path() + " has no material");
  // Copies again when SetSharedMaterials has put another material first; otherwise the earlier
  // copy is kept.
  if (first != _ownMaterial) _materials.front() = _ownMaterial = first->Copy();
  return *_ownMaterial;
}

void MeshRenderer::OnEnable() { runningRenderers.emplace_back(this); }
void MeshRenderer::OnDisable() { std::erase(runningRenderers, this); }

}  // namespace shelvora
