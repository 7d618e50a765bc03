// Holds the views of the level's screen, for GameMgr to hand to their controllers.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class RegenerateView;
class RootView;

class GameView : public Component {
 public:
  void Fields(FieldList& fields) override;

  Ref<RootView> rootView;
  Ref<RegenerateView> regenerateView;
};

}  // namespace shelvora
