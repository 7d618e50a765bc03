// The base of all that the interface draws as a mesh in a rectangle. Every graphic has these fields:
//
//     {"color": "#FFFFFF", "material": "", "raycastTarget": true}
#pragma once

#include "engine/assets/resources.h"
#include "engine/render/mesh/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_mesh.h"

namespace shelvora {

/// A subclass that overrides a step of the component's life calls the base's.
class Graphic : public Component, public CanvasDrawable, public HitArea {
 public:
  void Fields(FieldList& fields) override;

  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
  /// Null is the default: texture times colour.
  const Asset<Material>& GetMaterial() const { return _material; }
  void SetMaterial(Asset<Material> material) { _material = std::move(material); }
  /// Whether touches hit the graphic, even where it is transparent.
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }
  /// Null is plain white.
  virtual const Texture* MainTexture() const { return nullptr; }

  /// Has the mesh built again before it is next used.
  void MarkDirty() { _dirty = true; }
  /// The mesh as it is drawn, after the effects.
  const UiMesh& CurrentMesh();

  void DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) override;
  bool IsHit(Vec2 point) const override;

 protected:
  /// Fills an empty mesh; by default with the whole rectangle.
  virtual void BuildMesh(UiMesh& mesh);
  void ApplyEffects(UiMesh& mesh) const;
  void Draw(const UiMesh& mesh, DrawList& list, float alpha, const std::optional<Rect>& clip) const;
  Rect LocalRect() const { return RectOf(*this).LocalRect(); }

  /// Sets a value that the mesh depends on.
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    MarkDirty();
  }

  void OnEnable() override { MarkDirty(); }
  void OnRectChanged() override { MarkDirty(); }

 private:
  Color _color;
  Asset<Material> _material;
  bool _raycastTarget = true;
  UiMesh _mesh;
  bool _dirty = true;
};

}  // namespace shelvora
