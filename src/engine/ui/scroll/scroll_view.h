// Lets fingers and the wheel move a content that is larger than its parent, with inertia and elastic ends.
//
//     {"name": "List", "size": [600, 800], "Mask": {},
//      "ScrollView": {"content": "Content", "horizontal": false, "vertical": true, "elastic": true},
//      "children": [{"name": "Content", "anchor": "stretch-top", "pivot": [0.5, 1], "VerticalLayoutGroup": {},
//                    "ContentSizeFitter": {"verticalFit": "PreferredSize"}}]}
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/input/pointer_handlers.h"

namespace shelvora {

/// Its whole rectangle takes touches. A content smaller than its parent rests at the top left. While the
/// component is disabled, the content stays wherever it is put.
class ScrollView : public Component,
                   public HitArea,
                   public PointerDownHandler,
                   public DragHandler,
                   public WheelHandler {
 public:
  void Fields(FieldList& fields) override;

  Ref<RectNode> Content() const { return _content; }
  void StopMovement() { _velocity = Vec2(0); }

  bool IsHit(Vec2 point) const override { return RectOf(*this).LocalRect().Contains(point); }
  void OnPointerDown(const PointerEvent& /*event*/) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  /// The rectangle of the content's parent, through which it is seen.
  Rect Viewport() const;
  /// Takes the content back within its ends at once.
  void ClampContent() { MoveContent(-Overshoot()); }

  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  /// How far the content has been moved past its ends.
  Vec2 Overshoot() const;
  void MoveContent(Vec2 by);
  void Coast(float seconds);

  Ref<RectNode> _content;
  bool _horizontal = false;
  bool _vertical = true;
  bool _elastic = true;

  std::optional<int> _finger;
  Vec2 _dragged{0};  // in this frame
  Vec2 _velocity{0};
};

}  // namespace shelvora
