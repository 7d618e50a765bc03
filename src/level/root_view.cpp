#include "level/root_view.h"

namespace shelvora {

REGISTER_COMPONENT(RootView);

void RootView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _gameRect);
}

}  // namespace shelvora
