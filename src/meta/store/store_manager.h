// Arranges the store table's products into the rows of the store's list.
#pragma once

#include "framework/singleton.h"
#include "services/purchases/gift_type.h"

namespace shelvora {

struct cfgStores;

enum class StoreItemType { Big, Ad, Money, Prop, Restore };

/// One row of the list.
struct StoreInfo {
  StoreItemType Type = StoreItemType::Big;
  /// Up to three for a Money row, none for the Restore row, else one.
  std::vector<const cfgStores*> Configs;
};

class StoreManager : public Singleton<StoreManager> {
 public:
  /// Bundles, ad removal unless the player has it, gold, boosters, and last the restore row.
  std::vector<StoreInfo> GetInfos();

 private:
  void AddInfo(StoreItemType type, GiftType giftType);
  void AddAdGift();
  void AddGoldGift();
  void AddRestoreItem();

  std::vector<StoreInfo> _infos;
};

}  // namespace shelvora
