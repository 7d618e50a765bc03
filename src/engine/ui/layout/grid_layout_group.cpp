/*
 * Measure and Arrange both count columns through ColumnsFor. With automatic columns that count
 * depends on the group's current width, so a change of width can change the height too.
 */
#include "engine/ui/layout/grid_layout_group.h"

namespace shelvora {

REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Fields(FieldList& fields) {
  LayoutGroup::Fields(fields);
  ADD_FIELDS(fields, _cellSize, _spacing, _columns, _spreadColumns, _rowsUpward);
}

LayoutSize GridLayoutGroup::Measure(int axis) const {
  const float size = Extent(axis, std::ssize(Items())) + Padding(axis);
  return {size, size};
}

std::vector<LayoutGroup::Placement> GridLayoutGroup::Arrange(int axis) const {
  const std::vector<Ref<RectNode>> items = Items();
  const int count = std::ssize(items);
  const int columns = ColumnsFor(count);
  const bool spreads = axis == 0 && _spreadColumns;
  const float start = AlignedStart(axis, spreads ? InnerSize(0) : Extent(axis, count));
  // With spreading, 3 columns of 100 in a width of 320 lie (320 - 100) / 2 = 110 apart. The max
  // keeps a single column from dividing by zero.
  const float pitch =
      spreads ? (InnerSize(0) - _cellSize.x) / std::max(columns - 1, 1) : _cellSize[axis] + _spacing[axis];
  std::vector<Placement> placements;
  for (int i = 0; i < count; ++i) {
    // Of 5 items in 2 columns, item 4 is in row 2, or in row 4 / 2 - 2 = 0 when rows go upward.
    const int row = _rowsUpward ? (count - 1) / columns - i / columns : i / columns;
    const int cell = axis == 0 ? i % columns : row;
    placements.push_back({items[i], start + cell * pitch, _cellSize[axis]});
  }
  return placements;
}

int GridLayoutGroup::ColumnsFor(int itemCount) const {
  constexpr float kTolerance = 0.01f;
  // One spacing is added because n cells have n - 1 gaps: a width of 320, cells of 100 and gaps of
  // 10 give 330 / 110 = 3. The tolerance keeps rounding from losing a column that just fits.
  const float fitting = (InnerSize(0) + _spacing.x + kTolerance) / std::max(_cellSize.x + _spacing.x, 1.f);
  return std::max(std::min(_columns > 0 ? _columns : static_cast<int>(fitting), itemCount), 1);
}

float GridLayoutGroup::Extent(int axis, int itemCount) const {
  if (itemCount == 0) return 0;
  const int columns = ColumnsFor(itemCount);
  const int cells = axis == 0 ? columns : (itemCount + columns - 1) / columns;
  return cells * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}

}  // namespace shelvora
