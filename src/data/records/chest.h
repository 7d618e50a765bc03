// How far the player has come with the level chests.
#pragma once

#include "data/center/data_model.h"

namespace shelvora {

class BaseChest : public DataModel {
 public:
  DB_FIELD(int, IdLv, "idLv", 1, kSynced);  ///< The row of cfgLevelChest that is filling.
};

class Chest : public BaseChest {};

}  // namespace shelvora
