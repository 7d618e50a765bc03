/*
 * Starts purchases of store rows under a waiting dialog and settles them when the store answers.
 * Init hooks two callbacks into IAPManager: one copies the store's prices into the table, the
 * other closes the dialog and, on a success, grants the goods, counts the payment, reports it and
 * emits the event, in that order. The callback can also come for a purchase that was not started
 * in this run, so it finds the row from the product alone. IAPManager saves the preferences after
 * the callback returns.
 */
#include "services/purchases/internal_purchase_mgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/events/event_mgr.h"
#include "level/rewards/reward_unify_dialog.h"
#include "services/analytics/log_event.h"
#include "services/purchases/iap_manager.h"
#include "toolkit/math/saturating.h"
#include "toolkit/time/date_time_extend.h"

namespace shelvora::InternalPurchaseMgr {
namespace {

constexpr float kMaxBusySeconds = 30;
constexpr float kBusyShownAfterSeconds = 1;
constexpr int kAdFree = static_cast<int>(PropID::AdFree);

// A number without a name in GiftType still converts; it just equals none of the named kinds.
GiftType TypeOf(const cfgStores& cfg) { return static_cast<GiftType>(cfg.gType); }

cfgStores* FindRow(const Product& product) {
  for (cfgStores& row : ConfigManager::cfgStores) {
    // Only the part before the first "|" is compared: a row "coins|b" matches the product "coins".
    // If several rows share that part, the first one wins.
    if (IAPManager::ProductId(row.id) == product.definition.id) return &row;
  }
  return nullptr;
}

void ReportAttempt(std::string eventName, const cfgStores& cfg) {
  LogEvent::I()
      .Track(std::move(eventName))
      .Add("Commodity_ID", IAPManager::ProductId(cfg.id))
      .Add("Commodity_State", "Normal")
      .IsNew()
      .Send();
}

void Reward(const cfgStores& cfg, const std::string& item) {
  const IntTable rows = StringExtend::ToInt(item);
  // A row without goods opens no reward dialog, but its payment is still counted and reported by
  // DealData.
  if (rows.empty()) return;

  const GiftType type = TypeOf(cfg);
  const bool showAdFree = type == GiftType::Ads || type == GiftType::AdsGift;
  const bool comesInChest = type == GiftType::LuckyPrize;
  RewardUnifyDialog::Create(rows, showAdFree)
      ->SetRewardType(RewardType::Stores, comesInChest ? "OrdinaryChest" : "")
      ->SetChestSkin(comesInChest ? cfg.iconPrefab : "")
      ->SetPropSign(EnumName(type))
      ->Show(/*isModify=*/true);

  // The first number of each goods row is the prop's id. The ad-free state is a flag of the user,
  // so it is set here apart from the dialog, and only when not yet set.
  const bool hasAdFree = std::ranges::any_of(rows, [](const auto& row) { return row[0] == kAdFree; });
  if (hasAdFree && !DB::User().AdFree()) DB::User().SetAdFree(true);
}

/// Returns the whole days since the payment before.
int CountPayment(const cfgStores& cfg) {
  const DateTime today = DateTime::Today();
  // Read before the next line overwrites the stored day. A payment on the 3rd followed by one on
  // the 10th gives 7; two on one day give 0.
  const DateTime lastPayment = DateTimeExtend::ParseFull(today, DB::Track().BuyInterval());
  DB::Track().SetBuyInterval(DateTimeExtend::ToStringFull(today));
  DB::User().SetPayTotalMoney(DB::User().PayTotalMoney() + cfg.usd);
  DB::Track().SetBuyNum(SaturatingAdd(DB::Track().BuyNum(), 1));
  return std::chrono::duration_cast<std::chrono::days>(today - lastPayment).count();
}

// Runs after CountPayment, so BuyNum and PayMoney include this purchase. `item` is what was
// granted, which can be less than the row's own list.
void ReportPayment(const Product& product, const cfgStores& cfg, const std::string& item, int repeatTime) {
  LogEvent::I()
      .Track("Shopping_Commodity_Reward")
      .Add("Commodity_ID", IAPManager::ProductId(cfg.id))
      .Add("GiftType", cfg.iconPrefab)
      .Add("Commodity_State", "Normal")
      .Add("RepeatTime", repeatTime)
      .Add("BuyNum", DB::Track().BuyNum())
      .Add("CommodityItem", item)
      .Add("Dill_ID", product.transactionId)
      .Add("DifficultyLevel", DB::User().LevelDifficulty())
      .Add("Current_Money", DB::Bag().GetUseNum(PropID::Money))
      .Add("Current_Hint", DB::Bag().GetUseNum(PropID::Hint))
      .Add("Current_Health", DB::Bag().GetUseNum(PropID::AddHealth))
      .Add("Current_Back", DB::Bag().GetUseNum(PropID::Back))
      .Add("Current_Refresh", DB::Bag().GetUseNum(PropID::Refresh))
      .CommonAttr()
      .Send(true);
  LogEvent::I()
      .Track()
      .Add("PayNum", DB::Track().BuyNum())
      .Add("PayMoney", DB::User().PayTotalMoney())
      .Add("Last_PayTime", DB::Track().BuyInterval())
      .UserSet();
  LogEvent::I().AF_Purchase(cfg);
}

void DealData(const Product& product, const cfgStores& cfg) {
  // The extras of an ad-removal bundle come only with the removal itself.
  const bool removalAlone = TypeOf(cfg) == GiftType::AdsGift && DB::User().AdFree();
  // The choice has to be made before Reward, which may set AdFree itself; tested afterwards, a
  // first buyer of the bundle would look like an owner and get the removal alone.
  const std::string item = removalAlone ? fmt::format("{},1", kAdFree) : cfg.item;
  Reward(cfg, item);
  const int repeatTime = CountPayment(cfg);
  ReportPayment(product, cfg, item, repeatTime);
}

void InitCallBack(bool isSuccess, const std::vector<Product>& products, const std::string& /*error*/) {
  // On a failure the table keeps its own prices and no event is emitted.
  if (!isSuccess) return;
  for (const Product& product : products) {
    cfgStores* row = FindRow(product);
    // A product without a price text leaves the row's price as it is.
    if (row && !product.localizedPriceText.empty()) row->price = product.localizedPriceText;
  }
  EventMgr::Emit(InitFinishedEventKey);
}

void BuyCallBack(bool isSuccess, const Product& product, const std::string& /*error*/) {
  // Closed before anything can return, so that no outcome leaves the dialog open, not even a
  // product without a row, for which no event follows.
  WaitingDialog::Close();
  const cfgStores* cfg = FindRow(product);
  if (!cfg) return;
  if (!isSuccess) return EventMgr::Emit(BuyFailEventKey, *cfg);

  // The level of the first payment is noted once; later purchases find the flag set and leave it
  // alone.
  if (!DB::User().PaidUser()) {
    DB::User().SetPaidUser(true);
    DB::User().SetFirstConsumeLv(DB::User().MaxLv());
  }
  DealData(product, *cfg);
  EventMgr::Emit(BuySuccessEventKey, *cfg);
}

}  // namespace

void Init() {
  const Ref<IAPManager> store = IAPManager::I();
  // Both callbacks are in place before the store is started, so its first answer finds them.
  store->OnInitCallback = &InitCallBack;
  store->OnBuyCallback = &BuyCallBack;
  std::vector<ProductInfo> infos;
  for (const cfgStores& row : ConfigManager::cfgStores) {
    infos.push_back({row.id, static_cast<ProductType>(row.productType)});
  }
  store->Init(infos);
}

bool Buy(const cfgStores* config) {
  if (!config) return false;
  // The click is reported even if the purchase then cannot start; the second report needs a real
  // start. A null row reports neither.
  ReportAttempt("Shopping_Commodity_Click", *config);
  if (!OnlyBuy(*config)) return false;
  ReportAttempt("Shopping_Commodity_Buy", *config);
  return true;
}

bool OnlyBuy(const cfgStores& config, Action unanswered) {
  // Opened before the store is asked, so that an answer that came during the call would still find
  // a dialog to close. A purchase that does not start closes it at once, as no callback will.
  WaitingDialog::Open(kMaxBusySeconds, kBusyShownAfterSeconds, std::move(unanswered));
  const bool started = IAPManager::I()->Buy(config);
  if (!started) WaitingDialog::Close();
  return started;
}

std::vector<const cfgStores*> GetCfgs(const std::vector<GiftType>& types) {
  std::vector<const cfgStores*> rows;
  // The order of `types` comes first, then that of the table. A type listed twice yields its rows
  // twice.
  for (const GiftType type : types) {
    for (const cfgStores& row : ConfigManager::cfgStores) {
      if (TypeOf(row) == type) rows.push_back(&row);
    }
  }
  return rows;
}

std::vector<const cfgStores*> GetCfgs(GiftType type) { return GetCfgs(std::vector{type}); }

}  // namespace shelvora::InternalPurchaseMgr
