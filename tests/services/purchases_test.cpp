#include "data/center/storage/prefs_operator.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/events/event_mgr.h"
#include "level/rewards/reward_unify_dialog.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/internal_purchase_mgr.h"
#include "support/game/game_test.h"

namespace shelvora {
namespace {

using drive::StoreAnswer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Purchases : public GameTest {
 protected:
  Purchases() {
    assets.Write("Json/cfgStores.json", R"([
        {"id": "coins|ios.coins", "gType": 100, "iconPrefab": "Coins1", "item": "0,500|10,2", "usd": 1.5},
        {"id": "bundle", "gType": 3, "item": "30,1|0,100", "usd": 4},
        {"id": "more", "gType": 100, "item": "0,900", "usd": 2}])");
    Resources::ReleaseUnused();
    ConfigManager::Initialize();
    EventMgr::On(events::IAPInitFinished, Unowned([this] { heard.push_back("ready"); }));
    EventMgr::On(events::BuySuccess, Unowned([this](const cfgStores& row) { heard.push_back("bought " + row.id); }));
    EventMgr::On(events::BuyFail, Unowned([this](const cfgStores& row) { heard.push_back("failed " + row.id); }));
  }

  void Connect() {
    InternalPurchaseMgr::Init();
    Step(2);
    heard.clear();
  }

  void Buy(int row) {
    ASSERT_TRUE(InternalPurchaseMgr::Buy(&rows.at(row)));
    EXPECT_TRUE(UIMgr::TryGet<WaitingDialog>());
    Step(3);
    EXPECT_FALSE(UIMgr::TryGet<WaitingDialog>());
  }

  std::vector<cfgStores>& rows = ConfigManager::cfgStores;
  std::vector<std::string> heard;
};

TEST_F(Purchases, NothingIsSoldUntilTheStoreHasAnsweredWithItsPrices) {
  rows[1].price = "configured";
  InternalPurchaseMgr::Init();
  EXPECT_FALSE(InternalPurchaseMgr::Buy(&rows[0]));
  EXPECT_FALSE(InternalPurchaseMgr::Buy(nullptr));
  EXPECT_EQ(UIMgr::Count(), 0);

  device.store.Products()[0].localizedPriceText = "1,50 €";
  device.store.Products()[1].localizedPriceText = "";
  device.store.Products()[2].availableToPurchase = false;
  Step(2);
  EXPECT_THAT(heard, ElementsAre("ready"));
  EXPECT_EQ(rows[0].price, "1,50 €");
  EXPECT_EQ(rows[1].price, "configured");
  EXPECT_FALSE(InternalPurchaseMgr::Buy(&rows[2]));
  EXPECT_THAT(Tracked("Shopping_Commodity_Buy"), IsEmpty());
}

TEST_F(Purchases, AStoreThatFailsToStartStaysClosed) {
  device.store.initializeFailure = StoreFailure::PurchasingUnavailable;
  InternalPurchaseMgr::Init();
  Step(2);
  EXPECT_FALSE(InternalPurchaseMgr::Buy(&rows[0]));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Purchases, GrantTheirGoodsAndAreCountedAndReported) {
  Connect();
  DB::User().SetMaxLv(7);
  SetLocalTime({2026, 1, 5, 23, 0, 0});
  Buy(0);
  EXPECT_THAT(device.store.requests, ElementsAre("coins"));
  EXPECT_TRUE(UIMgr::TryGet<RewardUnifyDialog>());
  EXPECT_THAT(heard, ElementsAre("bought coins|ios.coins"));
  EXPECT_THAT(EventNames("track"),
              ElementsAre("Shopping_Commodity_Click", "Shopping_Commodity_Buy", "Shopping_Commodity_Reward"));
  EXPECT_THAT(EventNames("sendEvent"), ElementsAre("af_purchase", "Shopping_Commodity_Reward"));
  EXPECT_EQ(Json::parse(device.sdks.CallsTo("sendEvent").at(0).Text(1))["af_revenue"], "1.5");

  DB::User().SetMaxLv(9);
  SetLocalTime({2026, 1, 8, 1, 0, 0});
  Buy(0);
  Buy(2);
  EXPECT_EQ(DB::Bag().Money(), 1900);
  EXPECT_EQ(DB::User().FirstConsumeLv(), 7);
  EXPECT_EQ(UserProperties(), R"({"PayNum": 3, "PayMoney": 5.0, "Last_PayTime": "20260108000000"})"_values);
  std::vector<int> daysBetween;
  for (const Json& event : Tracked("Shopping_Commodity_Reward")) daysBetween.push_back(event["RepeatTime"]);
  EXPECT_THAT(daysBetween, ElementsAre(0, 3, 0));
}

TEST_F(Purchases, ReachTheDiskAtOnceEvenWhenAListenerFails) {
  Connect();
  int flushesAtDelivery = -1;
  EventMgr::On(events::BuySuccess, Unowned([&](const cfgStores&) {
                 flushesAtDelivery = Prefs::FlushCount();
                 throw std::runtime_error("a view is broken");
               }));
  Buy(0);
  EXPECT_EQ(Prefs::GetInt("Bag.money"), 500);
  EXPECT_EQ(Prefs::FlushCount(), flushesAtDelivery + 1);
  EXPECT_EQ(Errors::Take().size(), 1);
}

TEST_F(Purchases, ThoseCancelledOrWithoutATransactionLeaveNoTrace) {
  Connect();
  for (const StoreAnswer answer : {StoreAnswer::Fail, StoreAnswer::NoTransaction}) {
    device.store.answer = answer;
    Buy(1);
  }
  EXPECT_THAT(heard, ElementsAre("failed bundle", "failed bundle"));
  EXPECT_EQ(DB::Bag().Money(), 0);
  EXPECT_FALSE(DB::User().AdFree());
  EXPECT_FALSE(DB::User().PaidUser());
  EXPECT_EQ(DB::Track().BuyNum(), 0);
  EXPECT_THAT(EventNames("sendEvent"), IsEmpty());
}

TEST_F(Purchases, ATransactionDeliveredBeforeIsAnsweredAndGivesNothingAgain) {
  Connect();
  PrefsOperator::SetObject(IAPManager::kDeliveredKey, std::vector{drive::ScriptedStore::TransactionId(1)});
  Buy(0);
  EXPECT_THAT(heard, ElementsAre("failed coins|ios.coins"));
  EXPECT_EQ(DB::Bag().Money(), 0);
  EXPECT_EQ(DB::Track().BuyNum(), 0);
  EXPECT_FALSE(UIMgr::TryGet<RewardUnifyDialog>());
  EXPECT_THAT(device.store.Books().unfinished, IsEmpty());
}

TEST_F(Purchases, APurchaseThatNoRowSellsStaysOpenUntilARowDoes) {
  std::vector<std::string> logged;
  Log::SetHandler(Unowned([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) logged.emplace_back(line);
  }));
  Connect();
  // As a store that holds a purchase from a version whose table had another row.
  device.store.Products().push_back({.definition = {.id = "retired"}, .availableToPurchase = true});
  device.store.Purchase("retired");
  Step(2);
  Log::SetHandler(nullptr);
  EXPECT_THAT(logged, ElementsAre(HasSubstr("retired")));
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(DB::Track().BuyNum(), 0);
  const std::string transaction = drive::ScriptedStore::TransactionId(1);
  EXPECT_FALSE(IAPManager::IsDelivered(transaction));
  EXPECT_THAT(device.store.Books().unfinished, ElementsAre(host::UnfinishedPurchase{"retired", transaction}));

  // The next start, with a table that sells it again.
  rows.push_back({.id = "retired|ios.retired", .gType = 100, .item = "0,700", .usd = 3});
  Connect();
  EXPECT_EQ(DB::Bag().Money(), 700);
  EXPECT_TRUE(IAPManager::IsDelivered(transaction));
  EXPECT_THAT(device.store.Books().unfinished, IsEmpty());
}

TEST_F(Purchases, AnAdRemovalBundleGivesItsExtrasOnlyOnce) {
  Connect();
  Buy(1);
  EXPECT_TRUE(DB::User().AdFree());
  Buy(1);
  EXPECT_EQ(DB::Bag().Money(), 100);
  EXPECT_EQ(DB::Track().BuyNum(), 2);
  EXPECT_EQ(Tracked("Shopping_Commodity_Reward").at(1)["CommodityItem"], "30,1");
}

TEST_F(Purchases, RowsAreListedByTypeInTheOrderAskedFor) {
  EXPECT_THAT(InternalPurchaseMgr::GetCfgs({GiftType::AdsGift, GiftType::Pig, GiftType::PropMoney}),
              ElementsAre(&rows[1], &rows[0], &rows[2]));
}

}  // namespace
}  // namespace shelvora
