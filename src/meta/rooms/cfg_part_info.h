// A row of a room's part table, which RoomGizmosControl writes and the room view reads.
#pragma once

#include "engine/core/fields/fields.h"

namespace shelvora {

enum class ColorUnlockType { Free, Ads };
ENUM_NAMES(ColorUnlockType, Free, Ads)

struct cfgPartInfo {
  /// The rows of a table have the ids 1, 2, 3 and so on, in this order.
  int partId = 0;
  Vec2 partPoint{0};
  Vec2 btnPoint{0};
  /// A ColorUnlockType for each colour. The game only counts them.
  std::vector<int> unlockType;
  /// In design coins, for the first colouring.
  int partPrice = 0;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, partId, partPoint, btnPoint, unlockType, partPrice); }
};

}  // namespace shelvora
