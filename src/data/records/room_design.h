// Which rooms are open, and the colour that the player chose for each of their parts.
#pragma once

#include "data/center/db_collections.h"

namespace shelvora {

class BaseRoomDesign : public DataModel {
  static constexpr DBValueType kStoredByEntry{DBStoreType::None, DBPutType::Remote, DBMergeType::Local};

 public:
  /// From a part's id to its colour's.
  using RoomColors = OrderedMap<int, int>;

  DB_FIELD(int, CurId, "curId", 0, kInMemory);     ///< The room being shown.
  DB_FIELD(int, MaxId, "maxId", 1, kSyncedMax);    ///< The highest open room.
  DB_FIELD(int, NextId, "nextId", 1, kSyncedMax);  ///< The room to open next.
  /// By room id. Each room has a preference key of its own.
  DBDictionary<int, RoomColors> ColorIndex{*this, "colorIndex", kStoredByEntry};
};

class RoomDesign : public BaseRoomDesign {
 public:
  /// 0 for a part without a colour.
  int GetColorIndex(int roomId, int partId) const;
  /// Stores the room at once. Answers `value`.
  int SetColorIndex(int roomId, int partId, int value);

  /// Needs the table of rooms to be loaded.
  void ReadLocalData() override;
  void DelLocalData() override;
  void WriteLocalData() override;
};

}  // namespace shelvora
