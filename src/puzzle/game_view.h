// Holds the views of the level's screen, for GameMgr to hand to their controllers.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class ComboView;
class FreezeTimeView;
class HealthView;
class PropViewExtend;
class RegenerateView;
class RootView;
class StarView;

class GameView : public Component {
 public:
  void Fields(FieldList& fields) override;

  Ref<RootView> rootView;
  Ref<ComboView> comboView;
  Ref<PropViewExtend> hintView, refreshView, backView, addHealthView;
  Ref<RegenerateView> regenerateView;
  Ref<StarView> starView;
  Ref<FreezeTimeView> freezeTimeView;
  Ref<HealthView> healthView;
};

}  // namespace shelvora
