// The kinds of item that a player can own or be given.
#pragma once

#include "engine/core/fields/enum_names.h"

namespace shelvora {

/// Tables give a kind by its number; event keys, saved games and analytics by its name.
enum class PropID {
  Money = 0,
  Energy = 1,
  DesignCoin = 2,
  Bullion = 3,
  Resurgence = 4,
  Star = 5,
  Hint = 10,
  Refresh = 11,
  Back = 12,
  AddHealth = 13,
  AdFree = 30,
  UnlimitedEnergy = 31,
  EnergyAutoRecoveryUpLimit = 32,
};
ENUM_NAMES(PropID, Money, Energy, DesignCoin, Bullion, Resurgence, Star, Hint, Refresh, Back, AddHealth, AdFree,
           UnlimitedEnergy, EnergyAutoRecoveryUpLimit)

}  // namespace shelvora
