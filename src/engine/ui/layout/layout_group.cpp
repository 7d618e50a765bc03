/*
 * SetLayout has the subclass compute the whole arrangement along an axis, and then writes it to
 * the children through their anchors. The last arrangement is kept for each axis, and a new one is
 * compared with it.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_element.h"

namespace shelvora {

void LayoutGroup::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _padding, _childAlignment);
}

bool LayoutGroup::PlaceChildren(int axis) {
  std::vector<Placement> placements = Arrange(axis);
  if (placements == _placed[axis]) return false;
  _placed[axis] = placements;
  for (const auto& [child, start, length] : placements) {
    // Read before the anchors change, since a stretched child's size depends on them. The other
    // axis keeps its length.
    Vec2 size = child->Size();
    size[axis] = length;
    // With both anchors in the top left corner, the size delta is the size itself and positions
    // count from that corner.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(size);
    const Vec2 pivot = child->Pivot();
    Vec2 position = child->AnchoredPosition();
    // Vertical positions grow upward: start 10, length 100 and pivot.y 0.25 give -10 - 75 = -85.
    position[axis] = axis == 0 ? start + length * pivot.x : -start - length * (1 - pivot.y);
    child->SetAnchoredPosition(position);
  }
  return true;
}

std::vector<Ref<RectNode>> LayoutGroup::Items() const {
  std::vector<Ref<RectNode>> items;
  for (const Ref<Node>& child : Object()->Children()) {
    const Ref<RectNode> item = child.As<RectNode>();
    if (!item || !item->IsActive()) continue;
    const Ref<LayoutElement> element = item->GetComponent<LayoutElement>();
    if (!element || !element->IgnoresLayout()) items.push_back(item);
  }
  return items;
}

float LayoutGroup::InnerSize(int axis) const { return RectOf(*this).Size()[axis] - Padding(axis); }

float LayoutGroup::AlignedStart(int axis, float size) const {
  const float leftOrTop = axis == 0 ? _padding[0] : _padding[3];
  return leftOrTop + (InnerSize(axis) - size) * ShareBefore(axis);
}

void LayoutGroup::OnEnable() {
  LayoutController::OnEnable();
  // The next pass then finds no earlier places to match and sets the children's places afresh.
  _placed = {};
}

}  // namespace shelvora
