/*
 * A child's fitter computes its bounded size and then reports through a callback to the row, which
 * adjusts its own width and places the children. The row hands out that callback at creation, and
 * while it relies on these reports its ordinary layout step is switched off.
 */
#include "toolkit/layout/fitted_row.h"

#include "toolkit/scene/component_extend.h"

namespace shelvora {

REGISTER_COMPONENT(MContentSizeFitter);
REGISTER_COMPONENT(MHorizontalLayoutGroup);

void MContentSizeFitter::Fields(FieldList& fields) {
  ContentSizeFitter::Fields(fields);
  ADD_FIELDS(fields, _maxSize);
}

void MContentSizeFitter::SetFittingAlongAxisFinish(Callback<void(Ref<RectNode>, int)> finish) {
  _fittingAlongAxisFinish = std::move(finish);
}

// With a maximum of [300, 0], a preferred width of 420 becomes 300, while the height stays as the
// base computed it.
float MContentSizeFitter::FittedSize(int axis) const {
  const float size = ContentSizeFitter::FittedSize(axis);
  const bool bounded = Mode(axis) == FitMode::PreferredSize && _maxSize[axis] != 0;
  return bounded ? std::min(size, _maxSize[axis]) : size;
}

void MHorizontalLayoutGroup::Fields(FieldList& fields) {
  HorizontalLayoutGroup::Fields(fields);
  fields.Add("IsChildSizeFitter", _isChildSizeFitter);
}

void MHorizontalLayoutGroup::OnCreate() {
  if (!_isChildSizeFitter) return;
  // Only fitters found at this moment are connected to the row.
  for (const Ref<MContentSizeFitter>& fitter : Object()->GetComponentsInChildren<MContentSizeFitter>()) {
    fitter->SetFittingAlongAxisFinish(Bind(this, &MHorizontalLayoutGroup::OnChildFitted));
  }
}

void MHorizontalLayoutGroup::OnChildFitted(Ref<RectNode>, int axis) {
  // The width comes first, because the places of children that are not aligned left depend on it. The preferred
  // width already holds the padding.
  ComponentExtend::SetWidth(this, Measure(0).preferred);
  PlaceChildren(axis);
}

}  // namespace shelvora
