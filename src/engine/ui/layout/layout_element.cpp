/*
 * Layout::Measure calls Override on the size that the source gave and then raises preferred to
 * min, so a large minSize wins over a smaller preferredSize.
 */
#include "engine/ui/layout/layout_element.h"

namespace shelvora {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _minSize, _preferredSize, _flexibleSize, _ignoreLayout);
}

void LayoutElement::Override(LayoutSize& size, int axis) const {
  if (_minSize[axis] >= 0) size.min = _minSize[axis];
  if (_preferredSize[axis] >= 0) size.preferred = _preferredSize[axis];
  if (_flexibleSize[axis] >= 0) size.flexible = _flexibleSize[axis];
}

}  // namespace shelvora
