// The level's top bar, and the part of the screen that is left to the pile.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect_node.h"

namespace shelvora {

class MButton;
class MText;
struct cfgStores;

class RootView : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Shows the level's number. The first two levels get no pause button.
  void Init(int lv);
  /// Its local position counts from the middle of the screen.
  Ref<RectNode> GameRect() const { return _gameRect; }

 private:
  void OnCreate() override;
  void OnTeardown() override;
  void _Refresh();
  void _BuySuccess(const cfgStores& /*row*/) { _Refresh(); }
  void _ClickPause();
  void _ClickNoAds();

  Ref<RectNode> _gameRect;
  Ref<MText> _lvTex;
  Ref<MButton> _pauseButton;
  int _lv = 0;
};

}  // namespace shelvora
