// The level's top bar, and the part of the screen that is left to the pile.
#pragma once

#include "engine/scene/rect_node.h"

namespace shelvora {

class RootView : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Its local position counts from the middle of the screen.
  Ref<RectNode> GameRect() const { return _gameRect; }

 private:
  Ref<RectNode> _gameRect;
};

}  // namespace shelvora
