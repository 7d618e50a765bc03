// Cameras: what is seen from where, and the conversions between the world and the screen.
#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace shelvora {

/// Looks along its object's forward direction and fills the screen. Cameras draw in the order of their depth:
/// first the renderers on their layers, then their overlays.
class Camera : public Component {
 public:
  /// The running camera marked as the main one, or null.
  static Ref<Camera> Main();
  /// The running cameras, in drawing order.
  static std::vector<Ref<Camera>> All();

  void Fields(FieldList& fields) override;

  /// Half the height that an orthographic camera sees.
  float OrthographicSize() const { return _orthographicSize; }
  /// Vertical, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  float Aspect() const;
  int Depth() const { return _depth; }
  bool Sees(int layer) const;
  /// None for a camera that draws over what the cameras before it drew.
  std::optional<Color> ClearColor() const { return _clearColor; }
  void SetClearColor(Color color) { _clearColor = color; }

  /// From the world to the camera's space, in which z is the distance in front of it.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  // Viewport points run from (0, 0) at the bottom left to (1, 1), screen points count pixels from the same
  // corner. The z of both is the distance in front of the camera.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  /// The overlay stays until it is destroyed.
  void AddOverlay(Ref<Overlay> overlay);
  /// In drawing order.
  std::vector<Ref<Overlay>> Overlays() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Vec2 HalfExtentAt(float distance) const;

  bool _main = false;
  bool _orthographic = false;
  float _orthographicSize = 5;
  float _fieldOfView = 60;
  float _near = 0.3f;
  float _far = 100;
  int _depth = 0;
  std::optional<std::vector<int>> _layers;  // all, unless given
  std::optional<Color> _clearColor;
  std::vector<Ref<Overlay>> _overlays;
};

}  // namespace shelvora
