/*
 * Plays levels by tapping the booster buttons and checks what each press does to the bag, the use
 * counts, the pile and the hearts. Button and Uses reach the running level through GameMgr::I(),
 * so every test enters a level before it calls them. EachBooster takes one booster from lock to
 * free use, paid use and purchase, and the remaining tests cover single rules such as cooldown,
 * refused arguments and failed videos. The bag keeps its counts across restarts, so later
 * expectations build on earlier presses.
 */
#include "data/config/constants.h"
#include "level/functions/functions_mgr.h"
#include "level/props/prop_control.h"
#include "level/props/prop_view.h"
#include "puzzle/game.h"
#include "support/play/hud_test.h"

namespace shelvora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kBuyDialog = "GamePropNotEnoughDialog";

class Boosters : public HudTest {
 protected:
  static Ref<PropViewExtend> Button(PropID type) { return GameMgr::I()->PropControl().FindProp(type); }
  static bool Shows(PropID type, const std::string& state) {
    return Button(type)->Self()->Find("addButton/unLockNodeObj/" + state)->IsActiveInScene();
  }
  // A booster that was not used in this level has no entry, which counts as 0.
  static int Uses(PropID type) {
    const auto& uses = GameMgr::I()->PropControl().PropUseCount();
    return uses.contains(type) ? uses.at(type) : 0;
  }
  static bool Use(FunctionType type, const FunctionArgs& param) {
    return FunctionsMgr::Instance()->Get(type).Use(param);
  }

  // Builds the path from the booster's own node, such as "hintView/addButton", and lets half a
  // second pass for the effect.
  void Press(PropID type) {
    Click(Button(type)->Self()->Name() + "/addButton");
    StepSeconds(0.5f);
  }

  // Makes sure that a press can have an effect: Back needs a placed good, AddHealth a missing
  // heart, and Refresh the end of its cooldown, while Hint needs nothing. A heart is lost just
  // when all three are there, so repeated calls do not end the level.
  void GiveItWork(PropID type) {
    if (type == PropID::Back) Pick();
    if (type == PropID::AddHealth && Hearts() == 3) LoseHeart();
    if (type == PropID::Refresh) StepSeconds(3);
  }

  // Expects an empty stock, as the press would otherwise use the booster. The level has to wait
  // while the dialog is open and play again once it is gone.
  void Buy(PropID type, std::string_view offer) {
    Press(type);
    EXPECT_EQ(drive::LevelStatus(), GameStatus::Waiting);
    DoubleClick(offer);
    WaitForNoDialog(kBuyDialog);
    EXPECT_EQ(drive::LevelStatus(), GameStatus::Playing);
  }
};

struct Booster {
  PropID type;
  // A pointer, so that the test reads the level when it runs and not when the parameters are put
  // together.
  const int* unlockLevel;
  // Whether the unlocking level opens with a guide, which has a close button and keeps the goods
  // from being picked.
  bool hasGuide;
};

class EachBooster : public Boosters, public testing::WithParamInterface<Booster> {};

// The bag starts with one booster and 1000 gold. The free use leaves that one in place, the second
// use spends it, and only then can the button offer a purchase.
TEST_P(EachBooster, IsLockedThenFreeOnceThenPaidThenBought) {
  const auto [type, unlockLevel, hasGuide] = GetParam();
  // The init-capture makes a plain copy, as not every compiler lets a lambda capture a structured
  // binding directly.
  const auto owned = [type = type] { return DB::Bag().GetProp(type); };
  EnterAtRest(2);
  DB::Bag().SetMoney(1000);
  DB::Bag().SetProp(type, 1);

  RestartAt(*unlockLevel - 1);
  const std::string name = Button(type)->Self()->Name();
  EXPECT_EQ(TextOf(name + "/addButton/lockNodeObj/levelTex"), "Lv." + std::to_string(*unlockLevel));
  // With work at hand and one in the bag, nothing but the lock can keep the press from counting.
  GiveItWork(type);
  Press(type);
  EXPECT_EQ(Uses(type), 0);

  RestartAt(*unlockLevel);
  EXPECT_TRUE(Shows(type, "freeNodeObj"));
  EXPECT_EQ(HasButton("closeButton"), hasGuide);
  EXPECT_EQ(PickableGoods() == 0, hasGuide);
  GiveItWork(type);
  // Where a guide is open, this press also ends it: the button is back in PropBar below and the
  // goods can be picked again.
  Press(type);
  EXPECT_EQ(Uses(type), 1);
  // The free use counts as a use but takes nothing from the bag.
  EXPECT_EQ(owned(), 1);
  EXPECT_FALSE(Shows(type, "freeNodeObj"));
  EXPECT_EQ(TextOf(name + "/addButton/unLockNodeObj/numberTex"), "1");
  EXPECT_EQ(Button(type)->Self()->Parent()->Name(), "PropBar");
  EXPECT_GT(PickableGoods(), 0);

  GiveItWork(type);
  Press(type);
  EXPECT_EQ(Uses(type), 2);
  EXPECT_EQ(owned(), 0);
  EXPECT_TRUE(Shows(type, "addNodeObj"));

  GiveItWork(type);
  const std::vector<int> goldOffer = level_const::PropGoldBuyData.at(static_cast<int>(type));
  Buy(type, "goldButton");
  // The price is gone once although Buy taps the offer twice.
  EXPECT_EQ(DB::Bag().Money(), 1000 - goldOffer[0]);
  EXPECT_EQ(owned(), goldOffer[1]);

  // Empties the stock that the gold has just filled, or the next press would use a booster instead
  // of opening the dialog.
  DB::Bag().SetProp(type, 0);
  Buy(type, "adsButton");
  const int fromVideo = ads_const::PropWatchAdsData.at(static_cast<int>(type));
  // Reads the saved value and not the one in memory: "hintView" cut before "View" gives the key
  // "Bag.hint".
  EXPECT_EQ(Prefs::GetInt("Bag." + name.substr(0, name.find("View"))), fromVideo);
  EXPECT_EQ(TextOf(name + "/addButton/unLockNodeObj/numberTex"), std::to_string(fromVideo));
  // Opening the dialog and buying are no uses, so the count stays at the free one and the paid
  // one.
  EXPECT_EQ(Uses(type), 2);

  ASSERT_TRUE(drive::PlayLevel(Game()).won);
  // The victory event names the heart booster "ItemAddLife"; the others follow their enum name, as
  // in "ItemHint".
  const std::string counted = type == PropID::AddHealth ? "ItemAddLife" : "Item" + EnumName(type);
  EXPECT_THAT(Tracked("Level_Victory", counted), ElementsAre(2));
}

INSTANTIATE_TEST_SUITE_P(All, EachBooster,
                         testing::Values(Booster{PropID::Hint, &level_const::UnlockHintPropLevel, true},
                                         Booster{PropID::Refresh, &level_const::UnlockRefreshPropLevel, true},
                                         Booster{PropID::Back, &level_const::UnlockBackPropLevel, false},
                                         Booster{PropID::AddHealth, &level_const::UnlockAddHealthPropLevel, true}),
                         [](const auto& booster) { return EnumName(booster.param.type); });

TEST_F(Boosters, AVideoThatFailsOrIsNotReadyGrantsNothingAndPlayGoesOn) {
  EnterAtRest();
  DB::Bag().SetHint(0);
  Press(PropID::Hint);
  TryVideosInVain("adsButton");
  // Counted while the dialog is still open, so that the one banner more can be put down to its
  // closing.
  const std::size_t bannersShown = Calls("showBanner").size();
  Click("closeButton");
  WaitForNoDialog(kBuyDialog);

  EXPECT_EQ(DB::Bag().Hint(), 0);
  EXPECT_EQ(Calls("showBanner").size(), bannersShown + 1);
  // Fusing a pair proves that the level takes input again.
  PickPair();
}

TEST_F(Boosters, NoTapOnTheDialogsOfAPurchaseReachesThePile) {
  EnterAtRest();
  // The same pixel is tapped at three moments of the purchase and must place nothing. The last
  // tap, after both dialogs are gone, places the good and so proves that the pixel was on it all
  // along.
  const Vec2 good = *Open().pixel;
  DB::Bag().SetHint(0);
  Press(PropID::Hint);
  Click("buyButton");
  WaitForDialog("RewardUnifyDialog");
  Game().Tap(good);
  WaitForNoDialog(kBuyDialog);
  ASSERT_EQ(drive::LevelStatus(), GameStatus::Playing);
  Game().Tap(good);
  Click("btnReceive");
  Game().Tap(good);
  WaitForNoDialog("RewardUnifyDialog");
  EXPECT_EQ(PlacedGoods(), 0);

  Game().Tap(good);
  StepSeconds(0.5f);
  EXPECT_EQ(PlacedGoods(), 1);
}

TEST_F(Boosters, OneThatIsNotForSaleSaysSo) {
  EnterAtRest();
  DB::Bag().SetHint(0);
  // Without an offer in the table, the press leads to a tip instead of the buy dialog, and the
  // level does not go into waiting.
  level_const::PropGoldBuyData.clear();
  Press(PropID::Hint);
  EXPECT_THAT(Dialogs(), ElementsAre("TipDialog"));
  EXPECT_EQ(drive::LevelStatus(), GameStatus::Playing);
}

TEST_F(Boosters, AForcedLockShowsTheUnlockLevelAndLastsUntilTheNextStart) {
  EnterAtRest();
  Button(PropID::Hint)->ForceLock();
  EXPECT_EQ(TextOf("hintView/addButton/lockNodeObj/levelTex"),
            "Lv." + std::to_string(level_const::UnlockHintPropLevel));
  Press(PropID::Hint);
  EXPECT_EQ(Uses(PropID::Hint), 0);

  RestartAt(kPlainLevel);
  Press(PropID::Hint);
  EXPECT_EQ(Uses(PropID::Hint), 1);
}

TEST_F(Boosters, NothingIsChargedForNoEffectOrForADoubleTap) {
  EnterAtRest();
  // All hearts are there and no good is placed, so neither press has anything to do and neither
  // may count as a use.
  Press(PropID::AddHealth);
  Press(PropID::Back);
  EXPECT_TRUE(Button(PropID::Back)->IsStoppedUse());
  EXPECT_THAT(GameMgr::I()->PropControl().PropUseCount(), IsEmpty());

  // Two hearts have to be missing: from 1, a double tap that worked twice would reach 3, while the
  // expected 2 shows a single use.
  LoseHeart();
  LoseHeart();
  DoubleClick("addHealthView/addButton");
  DoubleClick("hintView/addButton");
  EXPECT_EQ(Hearts(), 2);
  EXPECT_EQ(DB::Bag().AddHealth(), 2);
  EXPECT_EQ(DB::Bag().Hint(), 2);
  EXPECT_EQ(DB::Bag().Back(), 3);
}

TEST_F(Boosters, HintsWalkOnFromPairToPairOrNameThePartner) {
  EnterAtRest();
  Press(PropID::Hint);
  const ElementList first = OutlinedGoods();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->Config().Id, first[1]->Config().Id);

  Press(PropID::Hint);
  ASSERT_EQ(OutlinedGoods().size(), 2u);
  // The second hint has moved on to another pair that shares no good with the first.
  for (const Ref<Element>& good : first) EXPECT_THAT(OutlinedGoods(), Not(Contains(good)));

  // With one good placed, the hint outlines a single good: the partner with the same Id, not the
  // placed good itself.
  const Ref<Element> placed = Pick();
  Press(PropID::Hint);
  ASSERT_EQ(OutlinedGoods().size(), 1u);
  EXPECT_NE(OutlinedGoods()[0], placed);
  EXPECT_EQ(OutlinedGoods()[0]->Config().Id, placed->Config().Id);
}

TEST_F(Boosters, BackReturnsThePlacedGoodToThePile) {
  EnterAtRest();
  const Ref<Element> good = Pick();
  EXPECT_FALSE(Button(PropID::Back)->IsStoppedUse());
  Press(PropID::Back);
  EXPECT_EQ(PlacedGoods(), 0);
  EXPECT_TRUE(Button(PropID::Back)->IsStoppedUse());
  StepSeconds(1);
  // Compares addresses, so the good that can be picked again must be the very one taken back and
  // not another of its kind.
  Pick([&](const Element& open) { return good == &open; });
}

TEST_F(Boosters, AShuffleTossesThePileAndCoolsUntilThreeSecondsOrTheLevelEnd) {
  EnterAtRest();
  // The mean height of the shown goods, which rises when the shuffle throws them up.
  const auto pileHeight = [] {
    const auto goods = drive::ReadShownLevel().goods;
    float sum = 0;
    for (const drive::ShownGood& good : goods) sum += good.element->Self()->Position().y;
    return sum / static_cast<float>(goods.size());
  };
  const float atRest = pileHeight();
  Click("refreshView/addButton");
  StepSeconds(0.25f);
  EXPECT_GT(pileHeight(), atRest + 1);

  // About 2.65 seconds after the first shuffle the press is refused and the bag stays at 2. That
  // press lets another half second pass, so the next one comes after some 3.15 seconds and takes
  // the bag to 1.
  StepSeconds(2.4f);
  Press(PropID::Refresh);
  EXPECT_EQ(DB::Bag().Refresh(), 2);
  Press(PropID::Refresh);
  EXPECT_EQ(DB::Bag().Refresh(), 1);

  // The shuffle just made is still cooling, and the restart has to end that, or the last booster
  // would stay in the bag.
  GameMgr::I()->Reset();
  Press(PropID::Refresh);
  EXPECT_EQ(DB::Bag().Refresh(), 0);
}

TEST_F(Boosters, FunctionsRefuseArgumentsThatDoNotFit) {
  EnterAtRest();
  // A lost heart and a placed good give AddHealth and Back something to do, so that a refusal can
  // come from the arguments alone.
  LoseHeart();
  Pick();
  for (const FunctionType type :
       {FunctionType::AddHealth, FunctionType::Back, FunctionType::Destroy, FunctionType::Fill}) {
    for (const FunctionArgs& param : {FunctionArgs{}, FunctionArgs{1.5f}, FunctionArgs{1, true}, FunctionArgs{1, 1, 1},
                                      FunctionArgs{IntGrid{{1, 2}}}}) {
      EXPECT_FALSE(Use(type, param));
    }
  }
  EXPECT_EQ(Hearts(), 2);
  // The good is still placed after all the refusals, and Back takes it once the argument fits.
  EXPECT_TRUE(Use(FunctionType::Back, {false}));
  EXPECT_EQ(PlacedGoods(), 0);
}

TEST_F(Boosters, TheMagnetTakesPairsAndAFillBringsThem) {
  EnterAtRest();
  const ElementsData& goods = Goods();
  const int atStart = goods.RemainingNumber();
  int completions = 0;
  // Two pairs are four goods, which is the difference expected below. The callback writes to a
  // local by reference, so it has to run before the test returns.
  const FunctionArgs twoPairs{2, Unowned([&] { ++completions; }), true};
  EXPECT_TRUE(Use(FunctionType::Destroy, twoPairs));
  // Refused while the first magnet is at work, hence one completion and not two.
  EXPECT_FALSE(Use(FunctionType::Destroy, twoPairs));
  StepSeconds(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(goods.RemainingNumber(), atStart - 4);

  // The fill brings as many goods as the magnet took, which takes the count back to where it
  // began.
  EXPECT_TRUE(Use(FunctionType::Fill, {IntGrid{{1, 2, 2}}}));
  StepSeconds(1);
  EXPECT_EQ(goods.RemainingNumber(), atStart);
  EXPECT_EQ(std::ssize(goods.DisplayedElementsTf()), atStart);
  // A win needs every good to find a partner, the filled ones included.
  EXPECT_TRUE(drive::PlayLevel(Game()).won);
}

}  // namespace
}  // namespace shelvora
