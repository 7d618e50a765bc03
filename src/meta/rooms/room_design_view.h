// The room that the player decorates, which is the backdrop of the main scene.
#pragma once

#include "meta/rooms/room_color_control.h"
#include "meta/rooms/room_design_mode.h"
#include "meta/rooms/room_parts_control.h"

namespace shelvora {

/// Shows the highest open room from its first frame on. The parts take touches once their control says so.
class RoomDesignView : public Component {
 public:
  // Both are scoped to this class.
  static constexpr events::Key kChangeRoom = "ChangeRoom";  ///< int roomId
  static constexpr events::Key kDestroySelf = "DestroySelf";

  /// A view of its own on the second canvas, for a scene whose template holds none.
  static Ref<RoomDesignView> Create();

  void Fields(FieldList& fields) override;

  /// Does nothing for the room that is shown.
  void ChangeRoom(int roomId);
  /// Follows a reset of the player's data.
  void UpdateRoomData();
  void DestroySelf();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTeardown() override;
  void CreateRoomNode();

  Ref<Image> _imgRoomNode;
  Ref<Node> _tfPartLayer;
  Ref<Node> _tfTouchLayer;
  Ref<Node> _tfUINode;
  Ref<Image> _imgRoomPartTemplate;
  Ref<MButton> _btnTouchPointTemplate;

  RoomDesignMode _pMode;
  std::optional<RoomColorControl> _pColorCtrl;
  std::optional<RoomPartsControl> _pPartsCtrl;
};

}  // namespace shelvora
