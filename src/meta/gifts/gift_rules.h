// What the tables say about a gift: its steps, and when and to whom it may be offered.
#pragma once

#include "data/config/rows.h"

namespace shelvora {

/// The occasions under which the tier table lists gifts. The slots are filled from Recall, Cheap, Expensive and Random.
enum class GiftTriggerType {
  Cheap = 1,
  Expensive = 2,
  CommonProp = 3,
  NoAds = 10,
  Recall = 20,
  Random = 21,
  Gold = 100,
  EnergyProp = 103,
  BackProp = 110,
  RefreshProp = 111,
  TemporaryProp = 112,
};

/// The first number of an entry in a gift's popConditions.
enum class GiftCondition { Level = 1, LoginCountDay, LoginCount, BuyGiftId, NoConsumeTime, OfflineTime };

namespace GiftRules {

/// Null when the table has no such gift.
const cfgGift* FindGift(int id);
/// The gifts of this type at the player's tier, in the order in which they are offered.
std::vector<const cfgGift*> GiftsOf(GiftTriggerType type);
/// Whether any tier lists the gift under Recall.
bool IsRecall(const cfgGift& gift);

/// The store indexes of the gift's products, in their order.
std::vector<int> Steps(const cfgGift& gift);
bool IsMultiStep(const cfgGift& gift);
/// The store indexes that the player has bought of a gift whose steps come in any order.
std::vector<int> StepsBoughtInAnyOrder(const cfgGift& gift);
/// For a multi-step gift of either kind.
bool AreAllStepsBought(const cfgGift& gift);

/// Whether today is one of the gift's days of the week and within one of its date windows. False for malformed texts.
bool IsValidTime(const cfgGift& gift);
/// Whether the player meets all the conditions. A `recorded` gift, one that holds a slot, needs no absence any more.
bool JudgeConfigCondition(std::string_view conditions, bool recorded);

}  // namespace GiftRules
}  // namespace shelvora
