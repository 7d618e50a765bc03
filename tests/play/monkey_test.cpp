// The short forms of what shelvora-monkey does at length.
#include "monkey/monkey.h"

#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "monkey/kills.h"
#include "monkey/recovery.h"
#include "services/purchases/iap_manager.h"
#include "support/play/play_test.h"

namespace shelvora {
namespace {

class MonkeyTest : public PlayTest {
 protected:
  MonkeyTest() { AllowGiftOffers(); }
};

class MonkeyOnEachSave : public MonkeyTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyOnEachSave, BreaksNothingAndALevelCanStillBeWon) {
  // One number seeds the game, the save and the monkey, so a failing case can be repeated from its
  // parameter alone.
  options.seed = GetParam();
  drive::WriteSave(data.Path(), drive::MonkeySave(options.seed));
  drive::Monkey monkey(Game(), options.seed);
  monkey.Run(2000);
  drive::ReachAndWinLevel(Game());
}
// The end of the range is left out: seeds 0 to 3.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyOnEachSave, testing::Range(0, 4));

TEST_F(MonkeyTest, TheAuditNoticesWrongDealings) {
  const struct {
    PropID item;
    int amount;
    const char* place;
    const char* fault;
  } cases[] = {{PropID::Hint, -4, "Game", "negative"},
               {PropID::Money, -10, "BuyProp", "without goods"},
               {PropID::Money, 10, "Big", "than was paid for"},
               {PropID::Back, 1, "AdsProp", "without a video"}};
  Start({{"Bag.money", 100}});
  WaitForScene("MainScene");
  for (const auto& c : cases) {
    // Made anew for each case and before the change, so it knows the bag as it was and carries
    // nothing over from the case before.
    drive::Audit audit(Game());
    const int before = DB::Bag().Modify(c.item, c.amount, c.place);
    EXPECT_THAT([&] { audit.CheckFrame(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.fault)));
    // Puts the old amount back, so that one wrong dealing does not spoil the next case.
    DB::Bag().SetProp(c.item, before);
  }
}

TEST_F(MonkeyTest, TheAuditOwesTheGoldOfAReopenedPurchaseUnlessItWasDelivered) {
  Start();
  WaitForScene("MainScene");
  // Item 0 is gold; the table must hold at least one such product, since the result of the search
  // is used unchecked.
  const auto hasGold = [](const cfgStores& row) { return row.item.starts_with("0,"); };
  const std::string product = IAPManager::ProductId(std::ranges::find_if(ConfigManager::cfgStores, hasGold)->id);
  for (const bool delivered : {false, true}) {
    drive::Audit audit(Game());
    Prefs::SetString(IAPManager::kDeliveredKey, delivered ? R"(["reopened"])" : "[]");
    Phone().store.reopened = {{product, "reopened"}};
    // The first check meets the reopened purchase and must not complain yet; only at the second is
    // the missing gold a fault. With the id in the delivered list nothing is owed.
    audit.CheckFrame();
    if (delivered) {
      EXPECT_NO_THROW(audit.CheckFrame());
    } else {
      EXPECT_THAT([&] { audit.CheckFrame(); },
                  testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("not granted")));
    }
  }
}

TEST_F(MonkeyTest, AKillLeavesTheSaveOfAWholeFrame) {
  drive::WriteSave(data.Path(), drive::MonkeySave(2));
  // The kills work on the save written above. Afterwards it must still load, lead to a won level
  // and raise no alert.
  drive::KillRepeatedly(options, 4, 300);
  drive::ReachAndWinLevel(Game());
  EXPECT_THAT(Phone().shell.alerts, testing::IsEmpty());
}

}  // namespace
}  // namespace shelvora
