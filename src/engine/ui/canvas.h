// Canvases: the roots of the interface, which fit it to the screen, draw it and find what a touch hits.
//
//     {"name": "Main Canvas", "size": [720, 1280], "Canvas": {"camera": "UI Camera", "sortingOrder": 0},
//      "CanvasScaler": {"referenceResolution": [720, 1280]}, "children": [...]}
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/rect_node.h"

namespace shelvora {

/// What the groups and masks above an object, and on it, leave of it.
struct CanvasState {
  float alpha = 1;
  std::optional<Rect> clip;  ///< In screen pixels.
  bool blocksRaycasts = true;
  bool interactable = true;
};

/// A component that limits its object and all below it: a canvas group or a mask.
class CanvasFilter : public Component {
 public:
  virtual void Narrow(CanvasState& state) const = 0;
};

/// A component that touches can hit.
class HitArea {
 public:
  virtual ~HitArea() = default;
  /// `point` is in the space of the component's object.
  virtual bool IsHit(Vec2 point) const = 0;
};

/// Makes a canvas unit as large as it can be while the whole reference resolution fits on the screen. A canvas
/// without a scaler counts in pixels.
class CanvasScaler : public Component {
 public:
  void Fields(FieldList& fields) override;

  Vec2 ReferenceResolution() const { return _referenceResolution; }
  float PixelsPerUnit() const;

 private:
  Vec2 _referenceResolution{720, 1280};
};

/// Sizes, places and scales its RectNode to fill the view of its orthographic camera, which must not lie below
/// it. Children are created before the canvas, so give it the reference size in the template. Without a camera
/// the world is the screen, in pixels: such a canvas takes touches but is not drawn. A canvas inside another
/// keeps its own rectangle and only gives its tree another sorting order.
class Canvas : public Component, public Overlay {
 public:
  /// The running canvases, in drawing order.
  static std::vector<Ref<Canvas>> All();
  /// The nearest canvas on or above an object, or null.
  static Ref<Canvas> Of(const Node& node);
  static CanvasState StateOf(const Node& node);

  void Fields(FieldList& fields) override;

  Ref<Camera> WorldCamera() const;
  int SortingOrder() const override { return _sortingOrder; }
  float PixelsPerUnit() const;
  Mat4 WorldToScreen() const;

  /// The topmost object of this canvas that a touch at the screen point hits, or null.
  Ref<Node> Raycast(Vec2 point) const;
  void DrawOverlay(DrawList& list) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override { FitToScreen(); }
  void OnDisable() override;
  Ref<Canvas> Outer() const;
  void FitToScreen();

  Ref<Camera> _camera;
  int _sortingOrder = 0;
  float _planeDistance = 10;
};

/// The screen pixels that a rectangle covers; the box around it if it is rotated.
Rect ScreenRect(const RectNode& node);
/// A screen point in the space of an object on a canvas; none when the object is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point);
/// The object of a component of the interface. Throws when that is no RectNode.
RectNode& RectOf(const Component& component);

}  // namespace shelvora
