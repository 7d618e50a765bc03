// Switches the buttons of the room's parts, and notices when the room is finished.
#pragma once

#include "engine/core/ref.h"
#include "framework/events/event_keys.h"

namespace shelvora {

class MButton;
class RoomColorControl;
class RoomDesignMode;

class RoomPartsControl : public Owner {
 public:
  static constexpr events::Key kActiveTouchBtn = "ActiveTouchBtn";  ///< bool; scoped to this class.

  RoomPartsControl(Ref<RoomDesignMode> mode, Ref<RoomColorControl> colorCtrl);
  ~RoomPartsControl() override;

  void ClickPart(Ref<MButton> button, int partId);
  /// Switching on the buttons of the newest room when all its parts are coloured marks the next room for unlocking.
  void ActiveTouchBtn(bool active);

 private:
  void FinishRoom();

  Ref<RoomDesignMode> _pMode;
  Ref<RoomColorControl> _pColorCtrl;
};

}  // namespace shelvora
