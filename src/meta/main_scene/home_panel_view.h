// The main scene's panel: the play button with the number of the next level, and the room button.
#pragma once

#include "meta/main_scene/main_panels.h"

namespace shelvora {

class MText;

class HomePanelView : public BaseMainPanel {
 public:
  void Fields(FieldList& fields) override;
  /// Shows the newest room.
  void PanelAwake() override;

  /// Enters the next level or, without energy, offers some.
  void ClickGoLevel();
  void ClickGoRoomDesign();

 private:
  void OnCreate() override;
  void ShowLevel();

  Ref<Node> _tfRoomDesign, _tfLevel;
  Ref<MText> _levelTex;
};

}  // namespace shelvora
