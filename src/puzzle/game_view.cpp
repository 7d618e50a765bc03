#include "puzzle/game_view.h"

#include "level/root_view.h"
#include "puzzle/rules/regenerate_view.h"

namespace shelvora {

REGISTER_COMPONENT(GameView);

void GameView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, rootView, regenerateView);
}

}  // namespace shelvora
