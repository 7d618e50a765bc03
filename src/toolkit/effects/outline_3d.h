// An outline around a 3D model, shown while the component is enabled.
//
//     "Outline3D": {"enabled": false, "outlineColor": "#00FF00", "outlineWidth": 3,
//                   "maskMode": "Always", "fillMode": "Always", "precomputeOutline": false}
#pragma once

#include "engine/render/mesh/mesh_renderer.h"

namespace shelvora {

/// Appends a mask and a fill material to the renderers that are on and below its object when it is first enabled.
/// What the setters change reaches the materials in the next frame.
class Outline3D : public Component {
 public:
  /// One for each vertex: the vertices at one position share the mean of their normals, so that the fill does
  /// not split at hard edges.
  static std::vector<Vec3> SmoothNormals(const Mesh& mesh);

  void Fields(FieldList& fields) override;

  CompareFunction MaskMode() const { return _maskMode; }
  void SetMaskMode(CompareFunction mode) { Change(_maskMode, mode); }
  CompareFunction FillMode() const { return _fillMode; }
  void SetFillMode(CompareFunction mode) { Change(_fillMode, mode); }
  Color OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color color) { Change(_outlineColor, color); }
  float OutlineWidth() const { return _outlineWidth; }
  void SetOutlineWidth(float width) { Change(_outlineWidth, width); }

  /// For authoring tools, after an edit of the fields: bakes the smoothed normals if "precomputeOutline" asks for
  /// them, and drops baked ones that are unwanted or do not match their meshes in number.
  void OnValidate();

 private:
  struct ListVector3 {
    void Fields(FieldList& fields) { ADD_FIELDS(fields, data); }

    std::vector<Vec3> data;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Init();
  void Bake();
  void LoadSmoothNormals();
  void UpdateMaterialProperties();
  Routine IEUpdateMaterialProperties();

  template <class T>
  void Change(T& field, T value) {
    field = value;
    UpdateMaterialProperties();
  }

  CompareFunction _maskMode = CompareFunction::Disabled;
  CompareFunction _fillMode = CompareFunction::Disabled;
  Color _outlineColor{0, 1, 0, 1};
  float _outlineWidth = 3;
  // Smoothed normals that the template brings along, for meshes on which smoothing would take too long.
  bool _precomputeOutline = false;
  std::vector<Asset<Mesh>> _bakeKeys;
  std::vector<ListVector3> _bakeValues;

  std::vector<Ref<MeshRenderer>> _renderers;
  Asset<Material> _outlineMaskMaterial;
  Asset<Material> _outlineFillMaterial;
  bool _needsUpdate = false;
  bool _initFlag = false;
};

}  // namespace shelvora
