// A layout group of equal cells, filled row by row from the top or bottom left. Besides a group's fields:
//
//     "GridLayoutGroup": {"cellSize": [100, 100], "spacing": [0, 0], "columns": 0, "spreadColumns": false,
//                         "rowsUpward": false}
//
// With 0 columns there are as many as fit. Spread columns reach from the left edge to the right one, whatever the
// alignment and the spacing.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace shelvora {

class GridLayoutGroup : public LayoutGroup {
 public:
  void Fields(FieldList& fields) override;
  LayoutSize Measure(int axis) const override;

 private:
  std::vector<Placement> Arrange(int axis) const override;
  int ColumnsFor(int itemCount) const;
  float Extent(int axis, int itemCount) const;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  int _columns = 0;
  bool _spreadColumns = false;
  bool _rowsUpward = false;
};

}  // namespace shelvora
