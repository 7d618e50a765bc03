/*
 * Measure adds the children up along the main axis and takes the largest across it. It and the
 * arranging methods ask MeasureChild, so they work from the same numbers. Along the main axis the
 * children share the room; across it each is sized and aligned on its own.
 */
#include "engine/ui/layout/linear_layout_group.h"

namespace shelvora {

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);

void LinearLayoutGroup::Fields(FieldList& fields) {
  LayoutGroup::Fields(fields);
  ADD_FIELDS(fields, _spacing, _controlWidth, _controlHeight, _expandWidth, _expandHeight);
}

LayoutSize LinearLayoutGroup::Measure(int axis) const {
  const bool along = axis == _mainAxis;
  const auto combine = [along](float& total, float part) { total = along ? total + part : std::max(total, part); };
  const std::vector<Ref<RectNode>> items = Items();
  LayoutSize total;
  for (const Ref<RectNode>& item : items) {
    const LayoutSize size = MeasureChild(*item, axis);
    combine(total.min, size.min);
    combine(total.preferred, size.preferred);
    combine(total.flexible, size.flexible);
  }
  const float gaps = along && !items.empty() ? _spacing * static_cast<float>(items.size() - 1) : 0;
  total.min += gaps + Padding(axis);
  total.preferred += gaps + Padding(axis);
  return total;
}

std::vector<LayoutGroup::Placement> LinearLayoutGroup::Arrange(int axis) const {
  return axis == _mainAxis ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

std::vector<LayoutGroup::Placement> LinearLayoutGroup::ArrangeAlong(int axis) const {
  const LayoutSize total = Measure(axis);
  // The padding goes back in because the totals from Measure include it.
  const float room = InnerSize(axis) + Padding(axis);
  // A room smaller than the minimum still grants the minimum, and the children then overflow the
  // group.
  const float granted = std::clamp(room, total.min, total.preferred);
  // How far the cells grow from min to preferred: totals of 100 and 300 in a room of 200 give 0.5.
  const float towardsPreferred =
      total.preferred > total.min ? (granted - total.min) / (total.preferred - total.min) : 0;
  // Shared out by flexible weight: 100 spare among weights 1 and 3 adds 25 and 75. Without weights
  // there is no spare, and the alignment places the cells as one block.
  const float spare = total.flexible > 0 ? std::max(room - granted, 0.f) : 0;

  std::vector<Placement> placements;
  float start = AlignedStart(axis, granted + spare - Padding(axis));
  for (const Ref<RectNode>& item : Items()) {
    const LayoutSize asked = MeasureChild(*item, axis);
    float cell = glm::mix(asked.min, asked.preferred, towardsPreferred);
    if (spare > 0) cell += spare * asked.flexible / total.flexible;
    const float size = Controls(axis) ? cell : asked.preferred;
    // A child that the group does not control keeps its size, and the alignment places it inside a
    // larger cell.
    placements.push_back({item, start + (cell - size) * ShareBefore(axis), size});
    start += cell + _spacing;
  }
  return placements;
}

std::vector<LayoutGroup::Placement> LinearLayoutGroup::ArrangeAcross(int axis) const {
  std::vector<Placement> placements;
  for (const Ref<RectNode>& item : Items()) {
    const LayoutSize asked = MeasureChild(*item, axis);
    const float wanted = Controls(axis) && asked.flexible > 0 ? InnerSize(axis) : asked.preferred;
    // The minimum is applied last and wins: an inner size of 80, a preferred size of 120 and a
    // minimum of 100 give 100.
    const float size = std::max(std::min(wanted, InnerSize(axis)), asked.min);
    placements.push_back({item, AlignedStart(axis, size), size});
  }
  return placements;
}

LayoutSize LinearLayoutGroup::MeasureChild(const RectNode& child, int axis) const {
  // An uncontrolled child counts its present length as both min and preferred, so a short room
  // does not shrink it.
  LayoutSize size = Controls(axis) ? Layout::Measure(child, axis) : LayoutSize{child.Size()[axis], child.Size()[axis]};
  if (axis == 0 ? _expandWidth : _expandHeight) size.flexible = std::max(size.flexible, 1.f);
  return size;
}

}  // namespace shelvora
