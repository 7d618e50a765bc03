/*
 * Builds the rows of the store list from the product table. GetInfos empties `_infos`, lets the
 * Add methods append to it in display order, and returns a copy, so a later call leaves lists
 * already handed out unchanged.
 */
#include "meta/store/store_manager.h"

#include "data/records/db.h"
#include "services/purchases/internal_purchase_mgr.h"

namespace shelvora {
namespace {

constexpr std::size_t kGoldPacksInRow = 3;
constexpr GiftType kBoosterTypes[] = {GiftType::PropHint, GiftType::PropRefresh, GiftType::PropBack,
                                      GiftType::PropAddHealth};

}  // namespace

std::vector<StoreInfo> StoreManager::GetInfos() {
  _infos.clear();
  AddInfo(StoreItemType::Big, GiftType::Big);
  AddAdGift();
  AddGoldGift();
  for (const GiftType booster : kBoosterTypes) AddInfo(StoreItemType::Prop, booster);
  AddRestoreItem();
  return _infos;
}

void StoreManager::AddInfo(StoreItemType type, GiftType giftType) {
  for (const cfgStores* config : InternalPurchaseMgr::GetCfgs(giftType)) _infos.push_back({type, {config}});
}

void StoreManager::AddAdGift() {
  if (!DB::User().AdFree()) AddInfo(StoreItemType::Ad, GiftType::Ads);
}

// Starts a row before every third pack: seven packs give rows of 3, 3 and 1. Without packs there
// is no Money row, so back() is never reached on an empty list.
void StoreManager::AddGoldGift() {
  const std::vector<const cfgStores*> packs = InternalPurchaseMgr::GetCfgs(GiftType::PropMoney);
  for (std::size_t i = 0; i < packs.size(); ++i) {
    if (i % kGoldPacksInRow == 0) _infos.push_back({StoreItemType::Money, {}});
    _infos.back().Configs.push_back(packs[i]);
  }
}

void StoreManager::AddRestoreItem() { _infos.push_back({StoreItemType::Restore, {}}); }

}  // namespace shelvora
