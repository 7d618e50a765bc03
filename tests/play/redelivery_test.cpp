// A gift paid for just before a kill: the store hands it over during the next start, before the home screen exists,
// and it must count as if it had been delivered at once.
#include <nlohmann/json.hpp>

#include "data/records/db.h"
#include "host/phone/table_store.h"
#include "meta/gifts/gift_buttons_box.h"
#include "support/play/play_test.h"

namespace shelvora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Ids of shipped gifts.
constexpr int kStarter = 1;
constexpr int kStairs = 10;

class RedeliveryTest : public PlayTest {
 protected:
  RedeliveryTest() { AllowGiftOffers(); }

  void StartAtLevel(int level) {
    Start({{"User.maxLv", level}});
    StepUntil("the home panel", [] { return HasButton("ClickGoLevel"); });
  }

  /// Pays for what `buy` asks the store for, and ends the run before the game hears of the payment.
  void PayAndKill(int level, const std::function<void()>& buy) {
    EarlierRun(
        [&] {
          StartAtLevel(level);
          StepSeconds(1);
          Phone().store.answer = drive::StoreAnswer::Hold;
          buy();
          ASSERT_EQ(Phone().store.requests.size(), 1u);
          Phone().store.Settle(true);
        },
        Ending::Killed);
  }

  /// Starts again, closes the gift that pops up over the goods that the store hands over, and takes them. Answers
  /// the title of the gift when it has one.
  std::string StartAndClaim(int level) {
    StartAtLevel(level);
    WaitForDialog("RewardUnifyDialog");
    StepSeconds(1);
    const std::string popped = HasDialog("GiftPop") ? TextOf("Ribbon/Title") : "";
    if (HasDialog("GiftPop") || HasDialog("GiftPropDialog")) {
      Click(HasDialog("GiftPropDialog") ? "ClickClose" : "btnClose");
      StepUntil("the gift to close", [] { return !HasDialog("GiftPop") && !HasDialog("GiftPropDialog"); });
    }
    Click("btnReceive");
    WaitForNoDialog("RewardUnifyDialog");
    StepSeconds(1);
    EXPECT_THAT(host::TableStore::ReadLedger(data.Path()).unfinished, IsEmpty());
    EXPECT_EQ(DB::Track().BuyNum(), 1);
    return popped;
  }

  static std::vector<int> Gifts() {
    std::vector<int> ids;
    for (const drive::ShownButton& button : drive::ReadShownUi().buttons) {
      if (button.path.ends_with("Gift/openBtn"))
        ids.push_back(button.node->GetComponentInParent<GiftButton>()->Gift().id);
    }
    return ids;
  }

  std::vector<std::string> Rewarded() {
    std::vector<std::string> products;
    for (const Json& id : Tracked("Shopping_Commodity_Reward", "Commodity_ID")) {
      const std::string text = id.get<std::string>();
      products.push_back(text.substr(text.rfind('.') + 1));
    }
    return products;
  }
};

TEST_F(RedeliveryTest, AOneTimeGiftPaidBeforeAKillIsBoughtForGood) {
  PayAndKill(30, [&] {
    ASSERT_EQ(TextOf("Ribbon/Title"), "Starter Gift");
    Click("btnBuy");
  });
  EXPECT_NE(StartAndClaim(30), "Starter Gift");
  EXPECT_EQ(DB::Bag().Money(), 1000);
  EXPECT_THAT(Rewarded(), ElementsAre("gift_starter"));
  const std::optional<GiftData> starter = DB::GiftStalls().GetGiftDataById(kStarter);
  ASSERT_TRUE(starter);
  EXPECT_TRUE(starter->isBuy);
  EXPECT_THAT(Gifts(), Not(Contains(kStarter)));
}

TEST_F(RedeliveryTest, AStepPaidBeforeAKillIsUnlocked) {
  PayAndKill(14, [&] {
    Click(HasDialog("GiftPropDialog") ? "ClickClose" : "btnClose");
    StepUntil("every dialog to close", [] { return Dialogs().empty(); });
    const std::vector<drive::ShownButton> buttons = drive::ReadShownUi().buttons;
    const auto stairs = std::ranges::find_if(buttons, [](const drive::ShownButton& button) {
      return button.path.ends_with("Gift/openBtn") &&
             button.node->GetComponentInParent<GiftButton>()->Gift().id == kStairs;
    });
    ASSERT_NE(stairs, buttons.end());
    Game().Tap(stairs->center);
    StepSeconds(1);
    Click("Step1/BtnBuy");
  });
  StartAndClaim(14);
  EXPECT_THAT(Rewarded(), ElementsAre("gift_stairs_1"));
  EXPECT_EQ(DB::GiftStalls().GetGiftUnlockData(kStairs), 1);
  EXPECT_THAT(Gifts(), Contains(kStairs));
}

}  // namespace
}  // namespace shelvora
