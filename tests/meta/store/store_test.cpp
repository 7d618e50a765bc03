/*
 * Checks the store list and the data behind it. Two tests replace the store table with rows of
 * chosen types and look at the order of the list and at the price buttons in the dialog. The last
 * one keeps the shipped tables and checks that products, gift tiers and gifts refer to each other
 * correctly, so a slip in the data fails here and not on a player's screen.
 */
#include <set>

#include "engine/ui/text/text.h"
#include "framework/events/event_mgr.h"
#include "meta/gifts/gift_data_mgr.h"
#include "meta/gifts/gift_pop.h"
#include "meta/store/store_dialog.h"
#include "meta/store/store_scroll_view.h"
#include "support/game/game_test.h"
#include "toolkit/text/string_extend.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

class StoreTest : public GameTest {
 protected:
  /// A store row of each of these types, numbered from 1.
  static void Stock(const std::vector<int>& types) {
    ConfigManager::cfgStores.clear();
    for (const int type : types) {
      const int index = static_cast<int>(ConfigManager::cfgStores.size()) + 1;
      ConfigManager::cfgStores.push_back({.index = index, .gType = type, .item = "0,5|10,2", .usd = 0.99f});
    }
  }

  /// The list, a row as its kind's initial and its store indexes.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const StoreInfo& info : StoreManager::I().GetInfos()) {
      // The enum value indexes the letters, so their order must match the order of the kinds. The
      // count of 1 makes a string of that one letter.
      std::string& row = rows.emplace_back(1, "BAMPR"[static_cast<int>(info.Type)]);
      for (const cfgStores* config : info.Configs) row += " " + std::to_string(config->index);
    }
    return rows;
  }
};

TEST_F(StoreTest, ListsTheKindsInOrderWithGoldInThrees) {
  // Indexes follow the position in this list, so the first row, of type 123, is number 1. The four
  // rows of type 100 are cut into three and one. Types 3, 5 and 101 are not listed, and the last
  // entry, R, sells no row.
  Stock({123, 100, 100, 2, 5, 100, 120, 1, 101, 100, 3, 1});
  EXPECT_THAT(Rows(), ElementsAre("B 8", "B 12", "A 4", "M 2 3 6", "M 10", "P 7", "P 1", "R"));
  DB::User().SetAdFree(true);
  // A player without ads is no longer offered the row of type 2.
  EXPECT_THAT(Rows(), ElementsAre("B 8", "B 12", "M 2 3 6", "M 10", "P 7", "P 1", "R"));
}

TEST_F(StoreTest, RowsHideSpareCellsAndSellOnlyAtTheStoresPrices) {
  // Two gold rows leave one of the three cells spare. It must not add a fifth button below.
  Stock({1, 100, 100, 120});
  const Ref<StoreScrollView> list = StoreDialog::Create()->Object()->GetComponentInChildren<StoreScrollView>();
  const auto prices = [&] {
    std::vector<std::string> shown;
    for (const Ref<MButton>& button : list->Object()->GetComponentsInChildren<MButton>()) {
      const std::string price = button->Object()->GetComponentInChildren<Text>()->Content();
      shown.push_back(button->Interactable() ? price : price + " off");
    }
    return shown;
  };
  Step(2);
  EXPECT_EQ(list->Object()->GetComponentsInChildren<PropItem>().size(), 2);
  // The table's dollar prices are shown for information, but nothing can be bought before the
  // store has reported its own.
  EXPECT_THAT(prices(), ElementsAre("$0.99 off", "$0.99 off", "$0.99 off", "$0.99 off"));

  for (cfgStores& row : ConfigManager::cfgStores) row.price = "€" + std::to_string(row.index);
  // The dialog is already open, so it needs this event to read the new prices.
  EventMgr::Emit(events::IAPInitFinished);
  EXPECT_THAT(prices(), ElementsAre("€1", "€2", "€3", "€4"));
}

TEST_F(StoreTest, TheShippedGiftsAndProductsFitTogether) {
  std::set<std::string> productIds;
  for (const cfgStores& row : ConfigManager::cfgStores) {
    // The insert fails for a product id that was already seen.
    EXPECT_TRUE(productIds.insert(row.id).second) << row.id;
    EXPECT_TRUE(ResMgr::LoadAssetSprite("Store/" + row.iconPrefab)) << row.id;
    EXPECT_LE(StringExtend::ToInt(row.item).size(), 6) << row.id;
  }
  for (const cfgGiftStalls& tier : ConfigManager::cfgGiftStalls) {
    for (const int id : StringExtend::ToInt(tier.giftIds, '|')) EXPECT_TRUE(GiftRules::FindGift(id)) << id;
  }

  DB::User().SetMaxLv(7);
  // So long an absence meets any condition on days offline up to 99, so each gift needs another
  // condition that keeps it from a level 7 player.
  DB::GiftStalls().SetOfflineDays(99);
  std::set<int> steps;
  for (const cfgGift& gift : ConfigManager::cfgGift) {
    SCOPED_TRACE(gift.id);
    EXPECT_FALSE(GiftRules::JudgeConfigCondition(gift.popConditions, false)) << "a new player is left in peace";
    EXPECT_LE(GiftRules::Steps(gift).size(), 4);
    for (const int index : GiftRules::Steps(gift)) {
      // The set is shared by all gifts, so a store row may be a step of just one of them. A
      // missing row fails before it is inserted.
      EXPECT_TRUE(GiftDataMgr::GetStoreCfgByIndex(index) && steps.insert(index).second) << index;
    }
    // Gifts of several steps are exempt from the checks of icon and dialog below.
    if (GiftRules::IsMultiStep(gift)) continue;
    EXPECT_TRUE(GiftPop::GetGiftIcon(gift.propIcon));
    EXPECT_TRUE(ResMgr::Load<Template>("Gifts/" + gift.popPrefab));
  }
}

}  // namespace
}  // namespace shelvora
