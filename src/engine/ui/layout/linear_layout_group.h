// Layout groups that put their children in one row or one column. Besides a group's fields:
//
//     "HorizontalLayoutGroup": {"spacing": 0, "controlWidth": false, "controlHeight": false,
//                               "expandWidth": false, "expandHeight": false}
//     "VerticalLayoutGroup": the same
//
// Children keep their own size unless the group controls it; then they get what they ask for, or less where room
// is short. With expanding, spare room is shared out among them.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace shelvora {

class LinearLayoutGroup : public LayoutGroup {
 public:
  void Fields(FieldList& fields) override;

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  /// The padding is included.
  LayoutSize Measure(int axis) const override;

 protected:
  explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

 private:
  std::vector<Placement> Arrange(int axis) const override;
  std::vector<Placement> ArrangeAlong(int axis) const;
  std::vector<Placement> ArrangeAcross(int axis) const;
  LayoutSize MeasureChild(const RectNode& child, int axis) const;
  bool Controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }

  int _mainAxis;
  float _spacing = 0;
  bool _controlWidth = false;
  bool _controlHeight = false;
  bool _expandWidth = false;
  bool _expandHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace shelvora
