// The model of the room view: which room is shown, its part table and its parts.
#pragma once

#include <deque>

#include "meta/rooms/room_parts.h"

namespace shelvora {

class RoomDesignMode : public Owner {
 public:
  /// 0 before the first room.
  int RoomId() const { return _nRoomId; }
  /// Whether the room shown is the highest open one, and another follows it.
  bool HasRoomToUnlock() const;
  /// Throws until the table has arrived.
  const std::vector<cfgPartInfo>& RoomInfos() const { return _ayRoomInfos.value(); }
  /// Null for an id that the room does not have.
  Ref<RoomParts> Part(int partId);

  /// Disposes of the parts and asks for the room's table. `onCompleted` runs when that has arrived, unless another
  /// room has been asked for since.
  void SetRoomId(int roomId, Action onCompleted);
  /// Shows the background and the parts in their saved colours. Nothing until the table has arrived.
  void SetRoomData();

  /// In the order of the table.
  std::deque<RoomParts> ayParts;
  Ref<Image> imgBackground;

 private:
  void PrefetchNextRoom() const;

  int _nRoomId = 0;
  std::optional<std::vector<cfgPartInfo>> _ayRoomInfos;
  std::optional<Owner> _request;  // owns the callback of the last table asked for
};

}  // namespace shelvora
