/*
 * Holds the chosen colours by room and moves them to and from one preference per room.
 */
#include "data/records/room_design.h"

#include "data/config/config_manager.h"

namespace shelvora {
namespace {

std::string RoomKey(int roomId) { return "RoomDesign.colorIndex." + std::to_string(roomId); }

}  // namespace

int RoomDesign::GetColorIndex(int roomId, int partId) const {
  const bool hasColor = ColorIndex.ContainsKey(roomId) && ColorIndex[roomId].contains(partId);
  return hasColor ? ColorIndex[roomId].at(partId) : 0;
}

int RoomDesign::SetColorIndex(int roomId, int partId, int value) {
  // The room's whole map is copied, changed and set again, because a room is stored as one value.
  RoomColors colors = ColorIndex.TryGetValue(roomId).value_or(RoomColors());
  colors[partId] = value;
  ColorIndex.Set(roomId, std::move(colors), true);
  return value;
}

void RoomDesign::ReadLocalData() {
  // Room ids are taken to run from 1 to the number of rows, without gaps.
  for (int roomId = 1; roomId <= std::ssize(ConfigManager::cfgRoomDesignInfo); ++roomId) {
    ColorIndex.Set(roomId, PrefsOperator::Get<RoomColors>(RoomKey(roomId)), false);
  }
}

void RoomDesign::DelLocalData() {
  // Only rooms present in ColorIndex lose their keys.
  for (const auto& [roomId, colors] : ColorIndex.Get()) PrefsOperator::DelKey(RoomKey(roomId));
}

void RoomDesign::WriteLocalData() {
  for (const auto& [roomId, colors] : ColorIndex.Get()) PrefsOperator::SetObject(RoomKey(roomId), colors);
}

}  // namespace shelvora
