// The base of the components that arrange their object's active children. Every group has these fields:
//
//     {"padding": [left, bottom, right, top], "childAlignment": "Center"}
#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/layout/layout.h"

namespace shelvora {

/// A group moves its children only when their places change, so a tween may move one in between.
class LayoutGroup : public LayoutController, public LayoutSource {
 public:
  void Fields(FieldList& fields) override;

  /// Of both ends of the axis together.
  float Padding(int axis) const { return _padding[axis] + _padding[axis + 2]; }
  int LayoutPriority() const override { return 1; }
  bool SetLayout(int axis) override { return PlaceChildren(axis); }

 protected:
  struct Placement {
    Ref<RectNode> child;
    float start = 0;  ///< From the group's left or top edge.
    float size = 0;

    bool operator==(const Placement&) const = default;
  };

  virtual std::vector<Placement> Arrange(int axis) const = 0;
  /// Answers whether any place has changed.
  bool PlaceChildren(int axis);

  std::vector<Ref<RectNode>> Items() const;
  /// The group's size less the padding.
  float InnerSize(int axis) const;
  /// Where something of this size starts when it is aligned inside the padding.
  float AlignedStart(int axis, float size) const;
  /// The share of spare room that the alignment puts before a child.
  float ShareBefore(int axis) const { return RoomBefore(_childAlignment)[axis]; }

  void OnEnable() override;

 private:
  Vec4 _padding{0};
  Alignment _childAlignment = Alignment::Center;
  std::array<std::vector<Placement>, 2> _placed;
};

}  // namespace shelvora
