/*
 * Checks which gifts are offered on the home buttons, when they pop up, how purchases advance them
 * and what their dialog shows. The fixture replaces the shipped gift and store tables with nine
 * plain rows, and each test then adjusts rows and lists gift ids under trigger types. Selection
 * runs through GetTriggerMain, which keeps its slots in the GiftStalls records, so repeated
 * selections build on each other. Purchases arrive as BuySuccess events. Time is moved by hand,
 * because both the length of an offer and the calendar day matter.
 */
#include "meta/gifts/gift_data_mgr.h"

#include "framework/events/event_mgr.h"
#include "meta/gifts/gift_buttons_box.h"
#include "meta/gifts/gift_pop.h"
#include "services/purchases/internal_purchase_mgr.h"
#include "support/game/game_test.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Gifts 1 to 9 each sell the store row of their number, run for a day, loop and pop up once.
class GiftsTest : public GameTest {
 protected:
  // The tables are cleared before they are filled, so no shipped row can take a slot. The price
  // column stays empty, which means that the store has not reported a price yet.
  GiftsTest() {
    SetLocalTime({2024, 1, 3, 10});  // a Wednesday
    stalls.SetLastLoseFocusTime("20240103000000");
    gift_const::showGiftButtonNum = 4;
    gift_const::giftStallsMin = gift_const::giftStallsDefault = 1;
    gift_const::giftStallsMax = 3;
    // Pairs of a price and the tier that a dearer purchase leads to: above 4 to tier 2, above 9.5
    // to tier 3.
    gift_const::giftStallsUpDirectly = "9.5,3|4,2";
    ConfigManager::cfgGiftStalls.clear();
    ConfigManager::cfgGift.clear();
    ConfigManager::cfgStores.clear();
    for (int id = 1; id <= 9; ++id) {
      const std::string number = std::to_string(id);
      ConfigManager::cfgStores.push_back({.index = id, .id = "p" + number, .gType = 5, .item = "0,5", .usd = 1.5f});
      ConfigManager::cfgGift.push_back({.id = id,
                                        .storeIndex = number,
                                        .popPrefab = "GiftPop",
                                        .showTime = "2024.1.1-2025.1.1",
                                        .showWeek = "-1",
                                        .continueTime = 24,
                                        .isLoop = true,
                                        .popCycle = 1});
    }
  }

  // Ids start at 1 and the rows were added in that order, so the row of an id is at id - 1. Row
  // works the same way.
  static cfgGift& Gift(int id) { return ConfigManager::cfgGift[id - 1]; }
  static cfgStores& Row(int index) { return ConfigManager::cfgStores[index - 1]; }
  static void List(GiftTriggerType type, const std::string& ids) {
    // The 1 is the tier that the row belongs to, the same as the default tier set above.
    ConfigManager::cfgGiftStalls.push_back({1, static_cast<int>(type), ids});
  }
  static void Buy(int index) { EventMgr::Emit(events::BuySuccess, Row(index)); }

  // Reads the offers as they stand, without a new selection, so a test can see what an event alone
  // has changed.
  std::vector<int> Shown() const {
    std::vector<int> ids;
    for (const cfgGift* gift : gifts.ButtonShowGifts()) ids.push_back(gift->id);
    return ids;
  }
  std::vector<int> Select() {
    gifts.GetTriggerMain();
    return Shown();
  }
  void PassHours(double hours) { clock.MoveWallClock(hours * 3600); }
  Ref<Node> PopAndStep(int id) {
    const Ref<Node> dialog = GiftPop::pop(Gift(id), stalls.AddGiftData(Gift(id)), &Row(id))->Object();
    Step(2);
    return dialog;
  }

  GiftStalls& stalls = DB::GiftStalls();
  GiftDataMgr& gifts = GiftDataMgr::ins();
};

TEST_F(GiftsTest, TypesTakeSlotsUpToTheirQuotasAndKeptSlotsCount) {
  gift_const::showGiftButtonNum = 6;
  List(GiftTriggerType::Random, "9");
  // 77 is in no table and is passed over, so this type's two places go to 5 and 6.
  List(GiftTriggerType::Expensive, "5|77|6|7");
  List(GiftTriggerType::Cheap, "3|4");
  List(GiftTriggerType::Recall, "1|2");
  EXPECT_THAT(Select(), ElementsAre(1, 3, 5, 6, 9));
  // A second selection adds nothing: the gifts already in slots use up their types' quotas,
  // although one of the six slots is still free.
  EXPECT_THAT(Select(), ElementsAre(1, 3, 5, 6, 9));

  // After 25 hours each offer has run out and a new day has begun. Cheap goes on from 3 to 4, and
  // Expensive from 6 to 7 and round to 5, while Recall starts at 1 again.
  PassHours(25);
  EXPECT_THAT(Select(), ElementsAre(1, 4, 7, 5, 9)) << "all but Recall go on where they stopped";
}

TEST_F(GiftsTest, AfterThePopUpGiftsOnlyLeave) {
  List(GiftTriggerType::Random, "1|2|3|4|5");
  Gift(2).continueTime = 2;
  Select();
  EXPECT_TRUE(gifts.TryPopGift());
  EXPECT_FALSE(gifts.TryPopGift());
  EXPECT_EQ(UIMgr::Count(), 1);
  // The single pop-up that popCycle allows is used up, which leaves 0.
  EXPECT_EQ(stalls.GetGiftDataById(1)->nPop, 0);

  // Three gifts leave for different reasons: the time of 2 is over, the new condition of 3 asks
  // for level 50, and the last slot names an unknown id. Gift 5 would be free to move in but does
  // not, because the pop-up has been shown.
  PassHours(2);
  Gift(3).popConditions = "1,50";
  stalls.SetShowGiftButtonDataByIndex(3, 77);  // a gift that the table has lost
  EXPECT_THAT(Select(), ElementsAre(1));
  // Slots are emptied in place. Gift and type must both go back to 0.
  for (const int slot : {1, 2, 3}) {
    EXPECT_EQ(stalls.GetShowGiftButtonDataByIndex(slot), 0);
    EXPECT_EQ(stalls.GetShowButtonTypeDataByIndex(slot), 0);
  }
}

TEST_F(GiftsTest, OnlyRandomGiftsReturnOnTheSameDayAndOnlyWhenNothingElseCouldPopUp) {
  List(GiftTriggerType::Cheap, "1");
  List(GiftTriggerType::Random, "2");
  Gift(1).continueTime = 3;
  Gift(2).continueTime = 1;
  Select();
  PassHours(2);
  // The hour of gift 2 is over, but gift 1 could still pop up, so 2 stays away.
  EXPECT_THAT(Select(), ElementsAre(1));
  PassHours(2);
  // Now gift 1 has ended as well. Being Cheap it does not return on this day, while the Random
  // gift does.
  EXPECT_THAT(Select(), ElementsAre(2));
}

TEST_F(GiftsTest, WindowsAndWeekdaysDecideWhenAGiftIsOffered) {
  const struct {
    const char *time, *week;
    // The clock stands at 10:00 on 3 January. A window that ends on the 3rd is already over, so
    // the end date is exclusive. One matching window of several is enough. Wednesday is 3, and -1
    // means every day only when it stands alone.
    bool valid;
  } cases[] = {{"2024.1.3-2024.1.4", "-1", true},
               {"2024.1.1-2024.1.3", "-1", false},
               {"2024.1.4-2024.1.8", "-1", false},
               {"2023.1.1-2023.2.1|2024.1.1-2024.1.8", "0|3", true},
               {"2024.1.1-2024.1.8", "2|4|-1", false},
               {"2024.1.1-2024.1.8", "", false},
               {"2024.1.1", "-1", false},
               {"", "-1", false},
               {"soon-2024.1.8", "-1", false},
               {"2024.1.1-never", "-1", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(GiftRules::IsValidTime({.showTime = c.time, .showWeek = c.week}), c.valid) << c.time << " " << c.week;
  }
}

TEST_F(GiftsTest, AllConditionsMustHold) {
  DB::User().SetMaxLv(10);
  DB::Track().SetPlayDays(3);
  stalls.SetOfflineDays(2);
  // Each entry is a kind and a minimum: kind 1 is the level, 5 the days played and 6 the days
  // offline. Kinds 2 to 4 are ignored and an entry without a value is skipped, but kind 7 or a
  // value that is no number fails.
  const std::pair<const char*, bool> cases[] = {
      {"", true},    {"1,10|5,3", true}, {"1,11|5,3", false}, {"1,10|5,4", false}, {"2,99|3,99|4,99", true},
      {"6,2", true}, {"6,3", false},     {"7,1", false},      {"1,x", false},      {"9|1,10", true}};
  for (const auto& [text, holds] : cases) EXPECT_EQ(GiftRules::JudgeConfigCondition(text, false), holds) << text;

  // For a gift that is already recorded, the days offline no longer matter.
  EXPECT_TRUE(GiftRules::JudgeConfigCondition("6,3", /*recorded=*/true));
  DB::Track().SetTotalConsume(1);
  // Kind 5 also requires that nothing has been spent, so the same three days fail after a
  // purchase.
  EXPECT_FALSE(GiftRules::JudgeConfigCondition("5,3", false));
}

TEST_F(GiftsTest, StepsAreBookedAndStartAgainWithTheNextOffer) {
  List(GiftTriggerType::Expensive, "1|2");
  Gift(1).storeIndex = "1,3";
  Gift(2).storeIndex = "4,5";
  // With this flag the steps may be bought in any order, so the rows bought are remembered instead
  // of a count.
  Gift(2).isUnlockAll = true;
  Select();
  // Row 9 belongs to a gift that is not on offer, so it must not move the others.
  Buy(9);
  Buy(1);
  Buy(5);
  EXPECT_THAT(Select(), ElementsAre(1, 2));
  EXPECT_EQ(stalls.GetGiftUnlockData(1), 1);
  EXPECT_THAT(GiftRules::StepsBoughtInAnyOrder(Gift(2)), ElementsAre(5));

  Buy(3);
  // Gift 1 leaves with its last step, before any new selection.
  EXPECT_THAT(Shown(), ElementsAre(2));
  Buy(4);
  EXPECT_THAT(Select(), IsEmpty());

  PassHours(25);
  EXPECT_THAT(Select(), ElementsAre(1, 2));
  EXPECT_EQ(stalls.GetGiftUnlockData(1), 0);
  EXPECT_THAT(GiftRules::StepsBoughtInAnyOrder(Gift(2)), IsEmpty());
}

TEST_F(GiftsTest, OnlyDearStepsRaiseTheTier) {
  List(GiftTriggerType::Random, "1|2");
  Gift(2).storeIndex = "2,3,4,5";
  Select();
  const struct {
    int index;
    float usd;
    // Gift 1 has a single step, and even 20 leaves the tier at 1. For the steps of gift 2 the
    // price must exceed the threshold: 4 does nothing, 9.49 gives tier 2 and 9.99 tier 3. The
    // cheaper 4.99 does not lower it again.
    int tier;
  } purchases[] = {{1, 20, 1}, {2, 4, 1}, {3, 9.49f, 2}, {4, 9.99f, 3}, {5, 4.99f, 3}};
  for (const auto& purchase : purchases) {
    Row(purchase.index).usd = purchase.usd;
    Buy(purchase.index);
    EXPECT_EQ(stalls.GetStalls(), purchase.tier) << purchase.index;
  }
}

TEST_F(GiftsTest, AnImmediatePopUpNeedsTheStoreAndPricesAndCallsBackOnce) {
  List(GiftTriggerType::NoAds, "1|2");
  Row(2).price = "$1.50";
  int calls = 0;
  const Action count = Unowned([&] { ++calls; });
  gifts.TryPopGiftImmediately(GiftTriggerType::NoAds, count);
  // The store is not initialised yet, so no dialog opens and the callback runs at once. A caller
  // waiting for it is not held up.
  EXPECT_EQ(calls, 1);

  InternalPurchaseMgr::Init();
  Step(2);
  gifts.TryPopGiftImmediately(GiftTriggerType::NoAds, count);
  Step(2);
  EXPECT_EQ(calls, 1);
  // Gift 1 is listed first, but the test gave a price to row 2 alone, so gift 2 is the one shown.
  EXPECT_EQ(Tracked("Gift_Show").at(0)["Commodity_ID"], "p2");
  EXPECT_EQ(Tracked("Home_Frame_Open").size(), 1);
  GiftPop::ins->Close(true);
  // While the dialog is open the count stays at 1. Closing it makes the second call.
  EXPECT_EQ(calls, 2);
}

TEST_F(GiftsTest, TheDialogFitsItsRewardsAndWaitsForTheStoresPrice) {
  Row(1).item = "0,5|10,1|11,1|12,1|13,1";
  Row(1).discount = 2;
  Gift(1).continueTime = cfgGift::kEndless;
  const Ref<Node> dialog = PopAndStep(1);
  const auto textOf = [&](const char* path) { return dialog->Find(path)->GetComponent<MText>()->Content(); };
  EXPECT_EQ(dialog->Find("Frame/Rewards").As<RectNode>()->Size().y, 260);
  EXPECT_EQ(dialog->GetComponentsInChildren<GiftPopItem>().size(), 5);
  // An endless offer has nothing to count down.
  EXPECT_FALSE(dialog->Find("Frame/TimerBlock")->IsActive());
  EXPECT_FALSE(dialog->Find("Frame/Buy/OldPrice")->IsActive());
  // Until the store reports a price, the button falls back to the table's dollar amount and no old
  // price is claimed.
  EXPECT_EQ(textOf("Frame/Buy/btnBuy/Label"), "$1.5");

  Row(1).price = "€4.99";
  EventMgr::Emit(events::IAPInitFinished);
  EXPECT_TRUE(dialog->Find("Frame/Buy/OldPrice")->IsActive());
  EXPECT_EQ(textOf("Frame/Buy/btnBuy/Label"), "€4.99");
  // The old price is the store's price times the discount: 4.99 * 2.
  EXPECT_EQ(textOf("Frame/Buy/OldPrice/textOldPrice"), "€9.98");
}

TEST_F(GiftsTest, ACountdownDoesNotEndBeforeItsOffer) {
  const Ref<Text> text = Spawn(R"({"size": [200, 50], "Text": {}})")->GetComponent<Text>();
  int ends = 0;
  const Action count = Unowned([&] { ++ends; });
  GiftButtonsBox::CDTimer(text, DateTime::Now().AddSeconds(0.2), count);
  // A second timer on the same text replaces the first, so one end is counted later and not two.
  GiftButtonsBox::CDTimer(text, DateTime::Now().AddSeconds(0.3), count);
  // The remaining 0.3 seconds are rounded up, so the text does not read zero while the offer still
  // runs.
  EXPECT_EQ(text->Content(), "00:00:01");
  EXPECT_EQ(ends, 0);
  Step(70);
  EXPECT_EQ(ends, 1);

  // An end that already lies in the past calls back at once and hides the text.
  GiftButtonsBox::CDTimer(text, DateTime::Now().AddSeconds(-5), count);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(text->Object()->IsActive());
}

TEST(GiftPrices, TheOldPriceKeepsTheCurrency) {
  // What stands before the number is kept with its space. Thousands separators are dropped, so
  // 1,200.50 doubles to 2401.00, and there are two decimals even for a plain 3.
  const std::pair<const char*, const char*> cases[] = {
      {"$4.99", "$9.98"}, {"HK$ 1,200.50", "HK$ 2401.00"}, {"3", "6.00"}, {"free", "0.00"}, {"4.99 kr", "0.00"}};
  for (const auto& [price, old] : cases) EXPECT_EQ(GiftDataMgr::MoneyStrSale(price, 2), old);
}

}  // namespace
}  // namespace shelvora
