// The dialog that sells a booster.
#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "level/buy/buy_prop_dialog.h"
#include "services/purchases/internal_purchase_mgr.h"
#include "support/play/home_test.h"

namespace shelvora {
namespace {

constexpr char kDialog[] = "GamePropNotEnoughDialog";

class BuyProp : public HomeTest {
 protected:
  // The player owns no Hint and no Back, so later counts come from the purchase alone. The gold
  // table gives a price and an amount, the ads table an amount, and an amount of 0 means that
  // there is no such offer: Refresh (11) has no gold offer and Hint (10) no video.
  BuyProp() {
    StartAtHome({{"Bag.hint", 0}, {"Bag.back", 0}});
    level_const::PropGoldBuyData = {{10, {150, 3}}, {11, {120, 0}}, {12, {80, 4}}};
    ads_const::PropWatchAdsData = {{10, 0}, {12, 2}};
  }

  Ref<GamePropNotEnoughDialog> Open(PropID booster) {
    const auto dialog = GamePropNotEnoughDialog::Create(booster);
    StepSeconds(0.5f);
    return dialog;
  }
};

TEST_F(BuyProp, ShowsOnlyTheOffersThatTheTablesHave) {
  // AddHealth is in neither table, so no dialog is created and the reference is empty.
  EXPECT_FALSE(Open(PropID::AddHealth));
  EXPECT_FALSE(HasDialog(kDialog));

  for (cfgStores& row : ConfigManager::cfgStores) {
    // Takes the store rows of Refresh out of their type, so that this booster has no offer of any
    // kind.
    if (row.gType == static_cast<int>(GiftType::PropRefresh)) row.gType = 0;
  }
  const struct {
    PropID booster;
    bool gold, video, store;
  } cases[] = {
      {PropID::Hint, true, false, true}, {PropID::Refresh, false, false, false}, {PropID::Back, true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.booster));
    Open(c.booster);
    EXPECT_EQ(HasButton("goldButton"), c.gold);
    EXPECT_EQ(HasButton("adsButton"), c.video);
    EXPECT_EQ(HasButton("buyButton"), c.store);
    Click("closeButton");
    WaitForNoDialog(kDialog);
  }
}

TEST_F(BuyProp, GoldBuysDownToTheLastCoin) {
  bool closed = false;
  // One coin short of the price: the dialog stays open and nothing is granted.
  DB::Bag().SetMoney(149);
  Open(PropID::Hint)->SetCloseCallback(Unowned([&] { closed = true; }));
  EXPECT_EQ(TextOf("goldButton/Amount"), "x3");
  EXPECT_EQ(TextOf("goldButton/Price/Label"), "150");
  Click("goldButton");
  StepSeconds(1);
  EXPECT_FALSE(closed);
  EXPECT_EQ(DB::Bag().Hint(), 0);

  // The same dialog is still open, and the exact price is enough.
  DB::Bag().SetMoney(150);
  Click("goldButton");
  WaitForNoDialog(kDialog);
  EXPECT_TRUE(closed);
  EXPECT_EQ(DB::Bag().Money(), 0);
  EXPECT_EQ(DB::Bag().Hint(), 3);
}

TEST_F(BuyProp, AWatchedVideoGrantsOnceAtTheBoostersOwnPlace) {
  Open(PropID::Back);
  Phone().sdks.ads = drive::AdAnswer::Fail;
  Click("adsButton");
  StepSeconds(3);
  // A failed video grants nothing and leaves the dialog open for another try.
  EXPECT_EQ(DB::Bag().Back(), 0);

  Phone().sdks.ads = drive::AdAnswer::Succeed;
  // The second click must not add another 2.
  DoubleClick("adsButton");
  WaitForNoDialog(kDialog);
  EXPECT_EQ(DB::Bag().Back(), 2);
  EXPECT_THAT(Calls("track"), testing::Contains(testing::Property(&NativeCall::ToJson, testing::HasSubstr("AdBack"))));
}

TEST_F(BuyProp, TheStoreOfferSellsTheBoostersRowAndOnlyASuccessCloses) {
  const cfgStores& row = *InternalPurchaseMgr::GetCfgs(GiftType::PropBack).at(0);
  Open(PropID::Back);
  EXPECT_EQ(TextOf("buyButton/Price/Label"), row.price);
  Phone().store.answer = drive::StoreAnswer::Fail;
  Click("buyButton");
  StepSeconds(1);
  EXPECT_TRUE(HasDialog(kDialog));
  // The request carries the part of the id before the first '|', or the whole id where there is
  // none.
  EXPECT_THAT(Phone().store.requests, testing::ElementsAre(row.id.substr(0, row.id.find('|'))));

  // A failed purchase may bring up a tip, which would cover the button.
  if (HasDialog("TipDialog")) Click("oneYesBtn");
  Phone().store.answer = drive::StoreAnswer::Succeed;
  Click("buyButton");
  WaitForNoDialog(kDialog);
  EXPECT_GT(DB::Bag().Back(), 0);
}

}  // namespace
}  // namespace shelvora
