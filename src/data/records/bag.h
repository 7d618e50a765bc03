// What the player owns: gold, energy, design coins and boosters.
#pragma once

#include "data/center/db_collections.h"
#include "data/records/prop_id.h"

namespace shelvora {

class BaseBag : public DataModel {
 public:
  DB_FIELD(int, Money, "money", 0, kSyncedMax);
  DB_FIELD(int, Energy, "energy", 5, kSyncedMax);
  DB_FIELD(int, DesignCoin, "designCoin", 0, kSyncedMax);
  DB_FIELD(int, Hint, "hint", 3, kSyncedMax);
  DB_FIELD(int, Refresh, "refresh", 3, kSyncedMax);
  DB_FIELD(int, Back, "back", 3, kSyncedMax);
  DB_FIELD(int, AddHealth, "addHealth", 3, kSyncedMax);

  // The times are texts of DateTimeExtend::ToStringFull, or empty.
  DB_FIELD(std::string, UnlimitedEnergy, "unlimitedEnergy", "", kSynced);  ///< When the period ends.
  DB_FIELD(std::string, EnergyAutoRecoveryTime, "energyAutoRecoveryTime", "", kSynced);
  DB_FIELD(int, EnergyAutoRecoveryUpLimit, "energyAutoRecoveryUpLimit", 0, kSyncedMax);

  /// What was spent in this run.
  DBDictionary<PropID, int> UseNum{*this, "useNum", kInMemory};
  /// What was spent since the install.
  DBDictionary<PropID, int> UseTotalNum{*this, "useTotalNum", kSynced};

  // Kept in saved games, but used by no feature.
  DB_FIELD(int, Bullion, "bullion", 0, kSyncedMax);
  DB_FIELD(int, Fanning, "fanning", 3, kSyncedMax);
  DB_FIELD(int, FanCooled, "fanCooled", 3, kSyncedMax);
  DB_FIELD(int, Eliminate, "eliminate", 3, kSyncedMax);
};

/// Amounts are not checked: whoever charges a price looks first whether the player can pay it. The bag keeps no
/// amount of Resurgence, Star, AdFree and UnlimitedEnergy; they read as 0, but their changes are announced.
class Bag : public BaseBag {
 public:
  /// The event under which a change of the item is announced, with the old and the new amount.
  static std::string Key_Update(PropID prop);
  static std::string Key(const std::string& key);

  int GetProp(PropID key) const;
  /// Announces nothing.
  void SetProp(PropID key, int value);
  int GetUseNum(PropID id) const;
  int GetTotalUseNum(PropID id) const;
  /// Counts a negative change as spent.
  void ModifyItemUseNum(PropID id, int count);

  /// Adds `count` (negative to spend) and announces it. Answers the amount before. `place` tells analytics where
  /// the change comes from; with an empty one they hear nothing.
  int Modify(PropID id, int count, const std::string& place);
  /// Without `update`, the item's event is not sent, so views keep showing the old amount.
  int Modify(PropID id, int count, bool update, const std::string& place);
  /// Sets the new amount, and counts nothing as spent.
  void Modify(PropID id, int oldCount, int newCount, bool update, const std::string& place);

  // These send the item's event and change nothing.

  static void _DispatcherUpdateProp(PropID id, int oldCount, int newCount);
  /// From `raw` to `raw` + `count`.
  void ModifyShow(PropID id, int raw, int count) const;
  /// The same, and then adds `count` to the caller's amount.
  void ModifyShow(PropID id, int* raw, int count) const;
  /// From `original` to the present amount.
  void ModifyShow(PropID id, int original) const;
  void ModifyShow(PropID id) const;
};

}  // namespace shelvora
