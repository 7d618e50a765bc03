// Fades a panel away while a button is held, so that the player can see what lies behind it.
//
//     "CanvasGroup": {}, "HideAndShow": {"button": "Peek"}
#pragma once

#include "engine/tween/tween.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {

class HideAndShow : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnCreate() override;
  void _Down() { Fade(_downTw, 0); }
  void _Up() { Fade(_upTw, 1); }
  void Fade(Tween& kept, float alpha);

  Ref<MButton> _button;
  Tween _downTw;
  Tween _upTw;
};

}  // namespace shelvora
