/*
 * Registers the component and lists its view references as fields, after those of the base class;
 * it holds no logic, and others hand the views on.
 */
#include "puzzle/game_view.h"

#include "level/functions/function_views.h"
#include "level/props/prop_view.h"
#include "level/root_view.h"
#include "level/score/combo_view.h"
#include "level/score/health_view.h"
#include "level/score/star_view.h"
#include "puzzle/rules/regenerate_view.h"

namespace shelvora {

REGISTER_COMPONENT(GameView);

void GameView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, rootView, comboView, hintView, refreshView, backView, addHealthView, regenerateView, starView,
             freezeTimeView, healthView);
}

}  // namespace shelvora
