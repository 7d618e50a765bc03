// The scene objects of the interface: rectangles anchored to their parent's.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

/// The anchors mark out a part of the parent's rectangle, in fractions of it; together they are a point. The
/// rectangle is that part grown by the size delta. Its pivot, a fraction of itself, is its local origin and
/// lies at the anchored position, counted from the same fraction of the anchors' part.
class RectNode : public Node {
 public:
  using Node::Node;

  /// In the object's own space.
  Rect LocalRect() const { return {-_pivot * _size, _size}; }
  Vec2 Size() const { return _size; }
  /// Sets the size delta that gives this size under the current anchors.
  void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - _size); }

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);

  void SetLocalPosition(Vec3 position) override;

 private:
  std::unique_ptr<Node> CopyAlone() const override;
  void FitToParent() override { Fit(LocalRect()); }
  void Fit(Rect before);
  Rect AnchoredPart() const;

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{0};
  Vec2 _anchoredPosition{0};
  Vec2 _size{0};
};

}  // namespace shelvora
