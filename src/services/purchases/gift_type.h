// The kinds of product that the store sells.
#pragma once

#include "engine/core/fields/enum_names.h"

namespace shelvora {

/// The store table gives a kind by its number. Its name is the source of the bag changes that a purchase makes.
enum class GiftType {
  Big = 1,
  Ads = 2,
  AdsGift = 3,
  Pig = 4,
  GiftPop = 5,
  LuckyPrize = 50,
  PropMoney = 100,
  PropEnergy = 101,
  PropHint = 120,
  PropRefresh = 121,
  PropBack = 122,
  PropAddHealth = 123,
};
ENUM_NAMES(GiftType, Big, Ads, AdsGift, Pig, GiftPop, LuckyPrize, PropMoney, PropEnergy, PropHint, PropRefresh,
           PropBack, PropAddHealth)

}  // namespace shelvora
