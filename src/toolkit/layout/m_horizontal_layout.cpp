/*
 * A refresh request or the first enabling starts a routine that waits a frame, measures the active
 * children, places them and then notifies the callback. One flag marks the request as pending.
 */
#include "toolkit/layout/m_horizontal_layout.h"

#include "toolkit/scene/component_extend.h"

namespace shelvora {

REGISTER_COMPONENT(MHorizontalLayout);

void MHorizontalLayout::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _spacing);
}

void MHorizontalLayout::Refresh() {
  if (!std::exchange(_bRefresh, true)) StartRoutine(Pass());
}

void MHorizontalLayout::OnEnable() {
  // Ends a leftover pass first, so that two never run side by side.
  StopRoutines();
  if (_bRefresh) StartRoutine(Pass());
}

Routine MHorizontalLayout::Pass() {
  co_await NextFrame{};
  _bRefresh = false;
  std::vector<Ref<Node>> items = Object()->Children();
  std::erase_if(items, [](const Ref<Node>& child) { return !child->IsActive(); });

  float total = 0;
  for (const Ref<Node>& item : items) total += ComponentExtend::Rect(item).size.x + _spacing;
  // Widths of 100 and 60 with a spacing of 20 start at -90, which puts the centres at -40 and 60.
  float x = -(total - _spacing) / 2;
  for (const Ref<Node>& item : items) {
    const float width = ComponentExtend::Rect(item).size.x;
    ComponentExtend::SetLocPosX(item, x + width / 2);
    x += width + _spacing;
  }
  _funcRefresh();
}

}  // namespace shelvora
