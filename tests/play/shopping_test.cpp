// Buying in the store and from gift offers, and the life of the offers over days.
#include <nlohmann/json.hpp>

#include "data/records/db.h"
#include "host/phone/table_store.h"
#include "meta/gifts/gift_buttons_box.h"
#include "support/play/play_test.h"

namespace shelvora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Ids of the shipped gifts.
constexpr int kStarter = 1;
constexpr int kBooster = 2;
constexpr int kStairs = 10;
constexpr int kMix = 11;
constexpr int kComeback = 20;
constexpr int kDaily = 30;

class ShoppingTest : public PlayTest {
 protected:
  ShoppingTest() { AllowGiftOffers(); }

  // The extra second after the home panel appears gives a gift dialog that opens by itself time to
  // show; several tests read or close it right after this call.
  void StartAtLevel(int level) {
    Start({{"User.maxLv", level}});
    StepUntil("the home panel", [] { return HasButton("ClickGoLevel"); });
    StepSeconds(1);
  }

  // Needs an open dialog. GiftPropDialog has a close button of another name than the other
  // pop-ups, so the button is picked by what is shown.
  void ClosePopUp() {
    Click(HasDialog("GiftPropDialog") ? "ClickClose" : "btnClose");
    WaitForHome();
  }
  void WaitForHome() {
    StepUntil("every dialog to close", [] { return Dialogs().empty(); });
  }

  /// Opens the store and taps the goodie bag's price twice, as an impatient player would; it is bought once.
  void BuyGoodieBag() {
    Click("StoreButton");
    StepSeconds(1);
    // The centre is read once, before the first tap, so the second tap lands on the same spot
    // whatever the first one has opened there.
    const Vec2 goodieBag = ButtonsNamed("bigItem/clickButton").at(0).center;
    Game().Tap(goodieBag);
    Game().Tap(goodieBag);
  }

  /// A start after a kill in the middle of buying the goodie bag: its goods are there once, and the store owes nothing.
  void ExpectOneGoodieBagAtTheNextStart() {
    StartAtLevel(7);
    StepSeconds(1);
    EXPECT_EQ(DB::Bag().Money(), 1200);
    EXPECT_EQ(DB::Track().BuyNum(), 1);
    EXPECT_FALSE(HasDialog("RewardUnifyDialog"));
    EXPECT_THAT(host::TableStore::ReadLedger(data.Path()).unfinished, IsEmpty());
  }
  void ClaimReward() {
    Click("btnReceive");
    WaitForNoDialog("RewardUnifyDialog");
  }

  // Matches the end of the path, so one name can yield several buttons; they keep the order of the
  // shown UI, on which Gifts and OpenGift rely.
  static std::vector<drive::ShownButton> ButtonsNamed(std::string_view name) {
    std::vector<drive::ShownButton> buttons = drive::ReadShownUi().buttons;
    std::erase_if(buttons, [&](const drive::ShownButton& button) { return !button.path.ends_with(name); });
    return buttons;
  }
  // The gift is found through the GiftButton above the button's node. The result is not checked
  // for null, so pass only buttons that sit inside a GiftButton.
  static int GiftOf(const drive::ShownButton& button) {
    return button.node->GetComponentInParent<GiftButton>()->Gift().id;
  }
  static std::vector<int> Gifts() {
    std::vector<int> ids;
    for (const drive::ShownButton& button : ButtonsNamed("Gift/openBtn")) ids.push_back(GiftOf(button));
    return ids;
  }
  void OpenGift(int id) {
    const std::vector<drive::ShownButton> buttons = ButtonsNamed("Gift/openBtn");
    // For an id that is not on show, find returns the end, the index equals the size and at()
    // throws, instead of a tap landing on another gift.
    Game().Tap(buttons.at(std::ranges::find(buttons, id, GiftOf) - buttons.begin()).center);
    StepSeconds(1);
  }

  /// One value of each analytics event of this name; a product id without its common beginning.
  std::vector<std::string> Reported(std::string_view event, const std::string& key = "Commodity_ID") {
    std::vector<std::string> values;
    for (const NativeCall& call : Calls("track", event)) {
      const Json value = Json::parse(call.Text(1)).at(key);
      const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
      // "com.shelvora3d.cn.google.noads" becomes "noads". Without a dot, rfind gives npos, and
      // npos + 1 wraps to 0, which keeps the whole text. A number with a fraction would lose its
      // whole part: 2.5 would come back as "5".
      values.push_back(text.substr(text.rfind('.') + 1));
    }
    return values;
  }
};

// The run is killed while the reward dialog is still unclaimed, so the 1200 coins found afterwards
// show that the goods are saved before the player presses the claim button. The single entry per
// event shows that the second tap counted for nothing.
TEST_F(ShoppingTest, AStoreProductIsGrantedOnceAndOutlivesACrash) {
  EarlierRun(
      [&] {
        StartAtLevel(7);
        EXPECT_THAT(Gifts(), IsEmpty());
        BuyGoodieBag();
        WaitForDialog("RewardUnifyDialog");
        EXPECT_THAT(Reported("Shoping_Open", "OpenType"), ElementsAre("NoGold"));
        for (const char* event : {"Shopping_Commodity_Click", "Shopping_Commodity_Buy", "Shopping_Commodity_Reward"}) {
          EXPECT_THAT(Reported(event), ElementsAre("small_bundle")) << event;
        }
      },
      Ending::Killed);
  StartAtLevel(7);
  EXPECT_EQ(DB::Bag().Money(), 1200);
  EXPECT_TRUE(DB::User().PaidUser());
}

TEST_F(ShoppingTest, APurchasePaidJustBeforeAKillComesOnceAtTheNextStart) {
  EarlierRun(
      [&] {
        StartAtLevel(7);
        Phone().store.answer = drive::StoreAnswer::Hold;
        BuyGoodieBag();
        // One request from two taps: the second is dropped while the first is still held. It is an
        // assertion because Settle needs a request to answer, and no step follows Settle before
        // the kill.
        ASSERT_EQ(Phone().store.requests.size(), 1u);
        Phone().store.Settle(true);
      },
      Ending::Killed);
  // Nothing is bought in this run, yet the reward dialog must open by itself for the payment left
  // over from the killed one. The run after it then expects no second reward.
  EarlierRun([&] {
    StartAtLevel(7);
    WaitForDialog("RewardUnifyDialog");
    ClaimReward();
    EXPECT_EQ(DB::Bag().Money(), 1200);
    EXPECT_THAT(Reported("Shopping_Commodity_Reward"), ElementsAre("small_bundle"));
  });
  ExpectOneGoodieBagAtTheNextStart();
}

TEST_F(ShoppingTest, APurchaseHandedOverAgainAfterItsGoodsWereSavedGivesNothingMore) {
  EarlierRun(
      [&] {
        StartAtLevel(7);
        BuyGoodieBag();
        WaitForDialog("RewardUnifyDialog");
        // As a kill would leave it between the save of the goods and the store's hearing of it.
        const host::TableStore::Ledger open{
            .paid = 1, .unfinished = {{Phone().store.payments.at(0), drive::ScriptedStore::TransactionId(1)}}};
        data.Write("purchases.json", ToJson(open));
      },
      Ending::Killed);
  ExpectOneGoodieBagAtTheNextStart();

  // Buying the same product anew must still pay, 1200 + 1200 = 2400, so whatever stops a repeated
  // hand-over may not refuse the product as such.
  BuyGoodieBag();
  ClaimReward();
  EXPECT_EQ(DB::Bag().Money(), 2400);
}

TEST_F(ShoppingTest, AdRemovalLeavesTheListOnceBought) {
  StartAtLevel(1);
  Click("Gold/addButton");
  StepSeconds(1);
  // The list is dragged before the ad removal item is clicked, with a second on each side for the
  // store to open and the list to come to rest.
  Game().Drag({100, 800}, {100, 250}, 120);
  StepSeconds(1);
  Click("adItem/clickButton");
  ClaimReward();
  EXPECT_TRUE(DB::User().AdFree());
  EXPECT_FALSE(HasButton("adItem/clickButton"));
  EXPECT_THAT(Reported("Shopping_Commodity_Reward"), ElementsAre("noads"));
  EXPECT_EQ(Calls("sendEvent", "af_com.shelvora3d.cn.google.noads_3.99").size(), 1);

  Click("Pack3/buyButton");
  ClaimReward();
  // The bag's total can stand in for the pack's amount because no money came in before it; coins
  // granted with the ad removal would make the two differ.
  EXPECT_EQ(Reported("Shopping_Commodity_Reward", "CommodityItem").back(), "0," + std::to_string(DB::Bag().Money()));
  Click("closeButton");
  WaitForHome();
}

TEST_F(ShoppingTest, ASingleGiftIsGrantedOnlyWhenPaidAndThenIsGoneForGood) {
  EarlierRun([&] {
    StartAtLevel(8);
    EXPECT_EQ(TextOf("Ribbon/Title"), "Starter Gift");
    EXPECT_EQ(TextOf("textOldPrice"), "$2.97");
    // Either kind of failed payment closes the dialog and leaves the gift on offer. The loop
    // therefore reopens it each time, which also leaves it open for the successful purchase below.
    for (const auto answer : {drive::StoreAnswer::Fail, drive::StoreAnswer::NoTransaction}) {
      Phone().store.answer = answer;
      Click("btnBuy");
      WaitForHome();
      EXPECT_EQ(DB::Bag().Money(), 0);
      EXPECT_FALSE(DB::User().PaidUser());
      OpenGift(kStarter);
    }

    Phone().store.answer = drive::StoreAnswer::Succeed;
    Click("btnBuy");
    ClaimReward();
    EXPECT_THAT(Gifts(), ElementsAre(kDaily));
    // The first dialog opened by itself, so two icon clicks stand against three shows. The three
    // presses of btnBuy give three Gift_Buy events, so that event counts attempts, while the
    // reward event comes once.
    EXPECT_THAT(Reported("Home_Icon_Click", "Type"), ElementsAre("GiftStarter", "GiftStarter"));
    for (const char* event : {"Gift_Show", "Gift_Click", "Gift_Buy"}) {
      EXPECT_EQ(Reported(event), std::vector<std::string>(3, "gift_starter")) << event;
    }
    EXPECT_THAT(Reported("Shopping_Commodity_Reward"), ElementsAre("gift_starter"));
  });
  // A day and an hour later the daily gift is on offer while the bought starter gift stays away,
  // and its 1000 coins are still there.
  options.now += 25h;
  StartAtLevel(8);
  EXPECT_EQ(DB::Bag().Money(), 1000);
  EXPECT_THAT(Gifts(), ElementsAre(kDaily));
}

TEST_F(ShoppingTest, OrderedStepsUnlockOneAfterAnotherAcrossARestart) {
  EarlierRun([&] {
    StartAtLevel(14);
    ClosePopUp();
    OpenGift(kStairs);
    // The second step is tried first: it must end in a tip over the gift dialog, with no request
    // to the store. Nor does it leave a Gift_Buy event, as the check below for the first step
    // alone shows.
    Click("Step2/BtnBuy");
    WaitForDialog("GiftTipsDialog");
    Click("OnClickClose");
    EXPECT_THAT(Dialogs(), ElementsAre("GiftPropDialog"));
    EXPECT_THAT(Phone().store.requests, IsEmpty());
    Click("Step1/BtnBuy");
    ClaimReward();
    EXPECT_THAT(Reported("Gift_Buy"), ElementsAre("gift_stairs_1"));
  });
  StartAtLevel(14);
  ClosePopUp();
  OpenGift(kStairs);
  EXPECT_FALSE(HasButton("Step1/BtnBuy"));
  for (const char* step : {"Step2/BtnBuy", "Step3/BtnBuy"}) {
    Click(step);
    ClaimReward();
  }
  // Nothing is clicked to close the dialog here: selling the last step closes it.
  WaitForHome();
  // The 700 come from the first step, bought in the run before. The events checked next hold just
  // the steps of this run.
  EXPECT_EQ(DB::Bag().Money(), 700 + 2200 + 4200);
  EXPECT_THAT(Reported("Shopping_Commodity_Reward"), ElementsAre("gift_stairs_2", "gift_stairs_3"));
  EXPECT_THAT(Gifts(), ElementsAre(kStarter, kMix, kDaily));
  EXPECT_EQ(DB::GiftStalls().Stalls(), 2);
}

TEST_F(ShoppingTest, FreeStepsAreBoughtInAnyOrder) {
  StartAtLevel(14);
  ClosePopUp();
  OpenGift(kMix);
  // After a failed payment for a step the dialog stays open, unlike that of a single gift, so the
  // loop can buy without opening it again. That is also why one icon click is reported.
  Phone().store.answer = drive::StoreAnswer::Fail;
  Click("Step3/BtnBuy");
  StepSeconds(1);
  Phone().store.answer = drive::StoreAnswer::Succeed;
  for (const char* step : {"Step3/BtnBuy", "Step1/BtnBuy", "Step2/BtnBuy"}) {
    Click(step);
    ClaimReward();
    EXPECT_FALSE(HasButton(step));
  }
  WaitForHome();
  EXPECT_EQ(DB::Bag().Money(), 2600);
  EXPECT_THAT(Reported("Home_Icon_Click", "Type"), ElementsAre("GiftMix|GiftMix|GiftMix"));
  EXPECT_THAT(Reported("Shopping_Commodity_Reward"), ElementsAre("gift_mix_3", "gift_mix_1", "gift_mix_2"));
  EXPECT_THAT(Gifts(), ElementsAre(kStarter, kStairs, kDaily));
}

TEST_F(ShoppingTest, SlotsSurviveARestartCountDownAndExpire) {
  EarlierRun([&] {
    StartAtLevel(14);
    EXPECT_THAT(Gifts(), ElementsAre(kStarter, kStairs, kMix, kDaily));
  });
  // Leaves about 20 seconds of the daily gift's twelve hours, enough to start, close the pop-up
  // and open the gift before it runs out.
  options.now += 12h - 20s;
  StartAtLevel(14);
  ClosePopUp();
  EXPECT_THAT(Gifts(), ElementsAre(kStarter, kStairs, kMix, kDaily));
  OpenGift(kDaily);
  StepUntil("the last seconds", [] { return TextOf("timerTxt") == "00:00:03"; });
  // Compared by its beginning only, since this second timer may differ from the first in its last
  // digit. The five seconds that follow outlast the three that remain, and the dialog of the
  // expired gift must close by itself.
  EXPECT_THAT(TextOf("textTimer"), testing::StartsWith("00:00:0"));
  StepSeconds(5);
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_THAT(Gifts(), ElementsAre(kStarter, kStairs, kMix));

  Click("ClickGoRoomDesign");  // lays a second home panel over the first
  StepSeconds(1);
  // Each gift is expected once: buttons of the covered panel must not be listed beside those of
  // the new one.
  EXPECT_THAT(Gifts(), ElementsAre(kStarter, kStairs, kMix));
}

TEST_F(ShoppingTest, OffersRunOutInTheBackgroundToo) {
  StartAtLevel(8);
  // The waits add up. After 13 hours the daily gift is gone and the starter's pop-up is still
  // open; after 49 the starter has run out too and its pop-up has closed.
  for (const int hours : {13, 36}) {
    EXPECT_THAT(Dialogs(), ElementsAre("GiftPop"));
    Game().Pause();
    Game().MoveWallClock(hours * 3600);
    Game().Resume();
    StepSeconds(1);
    EXPECT_EQ(Gifts(), hours == 13 ? std::vector{kStarter} : std::vector<int>());
  }
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(ShoppingTest, TheComebackGiftGreetsAPlayerWhoWasAway) {
  EarlierRun([&] { StartAtLevel(14); });
  options.now += 3 * 24h;
  StartAtLevel(14);
  EXPECT_EQ(TextOf("Ribbon/Title"), "Welcome Back!");
  // Three days on, the starter and daily gifts have left, the booster has come, and the comeback
  // gift stands first. The offline days read 0 afterwards, so one absence is not greeted twice.
  EXPECT_THAT(Gifts(), ElementsAre(kComeback, kBooster, kStairs, kMix));
  EXPECT_THAT(Reported("Recall_Gift_Open", "RecallTime"), ElementsAre("2"));
  EXPECT_THAT(Reported("Recall_Gift_Open", "Level_ID"), ElementsAre("15"));
  EXPECT_EQ(DB::GiftStalls().OfflineDays(), 0);
}

}  // namespace
}  // namespace shelvora
