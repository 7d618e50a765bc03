/*
 * Each layout pass measures the object and resizes it along an axis only when the measured length
 * differs from the one applied last.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/ui/canvas.h"

namespace shelvora {

REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _horizontalFit, _verticalFit);
}

bool ContentSizeFitter::SetLayout(int axis) {
  if (Mode(axis) == FitMode::Unconstrained) return false;
  Vec2 size = RectOf(*this).Size();
  size[axis] = FittedSize(axis);
  // Compared with the last fitted length and not with the present size, so a size set from
  // elsewhere stays until the measurement changes.
  if (std::exchange(_fitted[axis], size[axis]) == size[axis]) return false;
  RectOf(*this).SetSize(size);
  OnFitted(axis);
  return true;
}

float ContentSizeFitter::FittedSize(int axis) const {
  const LayoutSize size = Layout::Measure(*Object(), axis);
  return Mode(axis) == FitMode::MinSize ? size.min : size.preferred;
}

void ContentSizeFitter::OnEnable() {
  LayoutController::OnEnable();
  _fitted = {};
}

}  // namespace shelvora
