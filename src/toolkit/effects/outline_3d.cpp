/*
 * Outlines a model by adding two materials to the renderers on and under its object and taking
 * them off again on disable. The first enable runs Init, which copies the materials, collects the
 * renderers and stores smoothed normals in the meshes; later enables reuse all three. The setters
 * go through UpdateMaterialProperties, which starts a routine that writes the fields to the
 * material copies one frame later.
 */
#include "toolkit/effects/outline_3d.h"

#include <map>

#include "toolkit/math/mathematics_extend.h"

namespace shelvora {
namespace {

// A copy for each component keeps its colour and width apart from those of other outlines, and
// lets OnDisable erase just its own two.
Asset<Material> CopyOfMaterial(const std::string& name) {
  const std::string path = "OutLine3D/Materials/" + name;
  const Asset<Material> shared = Resources::Load<Material>(path);
  if (!shared) throw ResourceError(path, "there is no such material");
  const Asset<Material> copy = shared->Copy();
  copy->SetName(name + " (Instance)");
  return copy;
}

}  // namespace

REGISTER_COMPONENT(Outline3D);

std::vector<Vec3> Outline3D::SmoothNormals(const Mesh& mesh) {
  struct Corner {
    Vec3 normalSum{0};
    int vertexCount = 0;
  };
  // Positions are matched by exact value, so vertices a rounding error apart keep separate
  // normals.
  std::map<std::array<float, 3>, Corner> corners;
  const auto cornerOf = [&](std::size_t vertex) -> Corner& {
    const Vec3 position = mesh.Positions()[vertex];
    return corners[{position.x, position.y, position.z}];
  };

  std::vector<Vec3> normals = mesh.Normals();
  for (std::size_t i = 0; i < normals.size(); ++i) {
    Corner& corner = cornerOf(i);
    corner.normalSum += normals[i];
    ++corner.vertexCount;
  }
  // A second pass, because a sum is complete only once all vertices are in. Normals (1, 0, 0) and
  // (0, 1, 0) at one position both become about (0.71, 0.71, 0).
  for (std::size_t i = 0; i < normals.size(); ++i) {
    const Corner& corner = cornerOf(i);
    if (corner.vertexCount > 1) normals[i] = MathematicsExtend::Unit(corner.normalSum);
  }
  return normals;
}

void Outline3D::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _maskMode, _fillMode, _outlineColor, _outlineWidth, _precomputeOutline, _bakeKeys, _bakeValues);
}

void Outline3D::OnValidate() {
  // Does nothing until Init has made the material copies.
  UpdateMaterialProperties();
  if (!_precomputeOutline || _bakeKeys.size() != _bakeValues.size()) {
    _bakeKeys.clear();
    _bakeValues.clear();
  }
  if (_precomputeOutline && _bakeKeys.empty()) Bake();
}

void Outline3D::Bake() {
  for (const Ref<MeshRenderer>& renderer : Object()->GetComponentsInChildren<MeshRenderer>()) {
    const Asset<Mesh>& mesh = renderer->SharedMesh();
    if (!mesh || std::ranges::find(_bakeKeys, mesh) != _bakeKeys.end()) continue;
    _bakeKeys.push_back(mesh);
    _bakeValues.push_back({SmoothNormals(*mesh)});
  }
}

void Outline3D::OnEnable() {
  if (!_initFlag) Init();
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    if (!renderer) continue;
    std::vector<Asset<Material>> materials = renderer->SharedMaterials();
    materials.insert(materials.end(), {_outlineMaskMaterial, _outlineFillMaterial});
    renderer->SetSharedMaterials(std::move(materials));
  }
  // Left set, the flag would make UpdateMaterialProperties return early from then on.
  _needsUpdate = false;  // a pending update is dropped when the object is hidden
  UpdateMaterialProperties();
}

void Outline3D::OnDisable() {
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    if (!renderer) continue;
    std::vector<Asset<Material>> materials = renderer->SharedMaterials();
    std::erase(materials, _outlineMaskMaterial);
    std::erase(materials, _outlineFillMaterial);
    renderer->SetSharedMaterials(std::move(materials));
  }
}

void Outline3D::Init() {
  _initFlag = true;
  _outlineMaskMaterial = CopyOfMaterial("OutlineMask");
  _outlineFillMaterial = CopyOfMaterial("OutlineFill");
  _renderers = Object()->GetComponentsInChildren<MeshRenderer>();
  LoadSmoothNormals();
}

void Outline3D::LoadSmoothNormals() {
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    const Asset<Mesh>& mesh = renderer->SharedMesh();
    if (!mesh || !mesh->Channel3().empty()) continue;  // another outline has seen to it
    const auto baked = std::ranges::find(_bakeKeys, mesh);
    // A key's index is also the index of its normals; at() throws if the value list is shorter.
    mesh->SetChannel3(baked == _bakeKeys.end() ? SmoothNormals(*mesh) : _bakeValues.at(baked - _bakeKeys.begin()).data);
  }
}

void Outline3D::UpdateMaterialProperties() {
  if (!_initFlag || !Object()->IsActiveInScene() || _needsUpdate) return;
  // Further changes before the routine runs start no second one; it reads the fields after its
  // wait and so writes the latest values.
  _needsUpdate = true;
  StartRoutine(IEUpdateMaterialProperties());
}

Routine Outline3D::IEUpdateMaterialProperties() {
  co_await NextFrame{};
  _needsUpdate = false;
  _outlineMaskMaterial->SetFloat("_ZTest", static_cast<float>(_maskMode));
  _outlineFillMaterial->SetFloat("_ZTest", static_cast<float>(_fillMode));
  _outlineFillMaterial->SetFloat("_OutlineWidth", _outlineWidth);
  _outlineFillMaterial->SetColor("_OutlineColor", _outlineColor);
}

}  // namespace shelvora
