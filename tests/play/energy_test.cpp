// Energy as the player meets it: the counter, the clock and the dialog.
#include "data/config/constants.h"
#include "data/records/db.h"
#include "meta/energy/energy_mgr.h"
#include "meta/energy/energy_not_enough_dialog.h"
#include "support/play/home_test.h"

namespace shelvora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

constexpr char kDialog[] = "EnergyNotEnoughDialog";

class EnergyPlay : public HomeTest {
 protected:
  EnergyPlay() {
    // Small round figures that the tests reckon with: a unit returns every 600 seconds up to 5,
    // the cap is 6, 150 gold buys 5 units, and a video gives 2.
    assets.Write("Json/Const/base_const.json", R"({"EnergyAutoRecoveryUpLimit": 5, "MaxEnergy": 6,
      "UnlimitedEnergyLv": 6, "EnergyAutoRecoveryTime": 600, "EnergyGoldBuyData": [150, 5]})");
    assets.Write("Json/Const/ads_const.json", R"({"PropWatchAdsData": {"1": 2}})");
  }

  void StartWith(int energy, int gold = 0) {
    StartAtHome({{"User.maxLv", kLevel}, {"Bag.energy", energy}, {"Bag.money", gold}});
  }

  // The clock is moved between pause and resume, as if the game had been in the background
  // meanwhile. A negative time sets it back. The step afterwards lets the counter show the result.
  void StayAway(std::chrono::seconds time) {
    Game().Pause();
    Game().MoveWallClock(static_cast<double>(time.count()));
    Game().Resume();
    Step();
  }

  static std::string Count() { return TextOf("Energy/energyValueTex"); }
  static std::string Timer() { return TextOf("Energy/numberTex"); }
};

TEST_F(EnergyPlay, RunsOutAndReturnsWhileThePlayerWatches) {
  StartWith(1);
  // Entering a level and giving it up costs the only unit.
  for (const char* button : {"ClickGoLevel", "pauseButton", "homeButton"}) Click(button);
  StepUntil("the counter at 0", [] { return Count() == "0"; });
  Click("ClickGoLevel");
  WaitForDialog(kDialog);
  // The second press opens the dialog instead of a level, yet it is tracked like the first.
  EXPECT_THAT(Tracked("Home_Button_Click", "Type"), ElementsAre("Level", "Level"));
  Click("closeButton");
  WaitForNoDialog(kDialog);

  // Of the 600 seconds for a unit at most 8 are left, so the timer shows less than ten seconds and
  // the unit can be watched as it arrives.
  StayAway(592s);
  EXPECT_THAT(Timer(), StartsWith("00:0"));
  StepUntil(
      "a unit", [] { return Count() == "1"; }, 12);
  StepSeconds(2);
  EXPECT_THAT(Timer(), StartsWith("09:5"));

  // Three hours would be enough for 18 units, but recovery stops at 5. The 4 still missing are
  // given and tracked in one go.
  StayAway(3h);
  EXPECT_EQ(Count(), "5");
  EXPECT_EQ(Timer(), "Full");
  EXPECT_FALSE(HasButton("Energy/addButton"));
  EXPECT_THAT(Tracked("Get_Energy", "EnergyNum"), ElementsAre(1, 4));
  // With the limit reached, no start of a recovery may remain saved, or the time since then would
  // count later.
  EXPECT_EQ(Prefs::GetString("Bag.energyAutoRecoveryTime"), "");
}

TEST_F(EnergyPlay, ReturnsAcrossARestartAndKeepsTheBegunUnit) {
  EarlierRun([&] { StartWith(0); }, Ending::Killed);
  // Two units take 20 minutes. The remaining 4:30 count towards the third, which leaves a little
  // under 5:30 on the timer. As the earlier run was killed, the start of the recovery must have
  // been saved before any quitting.
  options.now += 24min + 30s;
  StartAtHome();
  EXPECT_EQ(Count(), "2");
  EXPECT_THAT(Timer(), StartsWith("05:"));
  EXPECT_EQ(Prefs::GetInt("Bag.energy"), 2);
}

TEST_F(EnergyPlay, AClockSetBackGivesNothingUntilItHasCaughtUp) {
  StartWith(0);
  StayAway(-2h - 30s);
  EXPECT_EQ(Count(), "0");
  // The ten minutes still due are added to the 2:00:30 by which the clock went back, which makes
  // about 2:10:30.
  EXPECT_THAT(Timer(), StartsWith("02:10:"));
  // This only brings the clock back to where it was, so no unit is due until another ten minutes
  // have passed.
  StayAway(2h + 30s);
  EXPECT_EQ(Count(), "0");
  StayAway(10min);
  EXPECT_EQ(Count(), "1");
}

TEST_F(EnergyPlay, AnUnlimitedPeriodCountsDownInPlaceOfTheCount) {
  StartWith(0);
  EnergyMgr::I().ModifyUnlimitedEnergy(5, "Gift");
  EXPECT_EQ(Count(), "");
  EXPECT_THAT(Timer(), StartsWith("00:00:0"));
  EXPECT_FALSE(HasButton("Energy/addButton"));
  // One second longer than the period of 5 seconds. The player started with 0 but is left with a
  // full 5 when it ends.
  StepSeconds(6);
  EXPECT_EQ(Count(), "5");
  EXPECT_EQ(Timer(), "Full");
}

TEST_F(EnergyPlay, GoldBuysItOnceAndOnlyAtTheFullPrice) {
  StartWith(0, 149);
  Click("Energy/addButton");
  EXPECT_THAT(Tracked("Home_Button_Click", "Type"), ElementsAre("LifeButton"));
  Click("goldButton");
  StepSeconds(1);
  ASSERT_TRUE(HasDialog(kDialog));
  EXPECT_EQ(DB::Bag().Money(), 149);

  // Enough for two purchases, so the 150 left after the double click proves that only one went
  // through.
  DB::Bag().SetMoney(300);
  DoubleClick("goldButton");
  WaitForNoDialog(kDialog);
  EXPECT_EQ(Prefs::GetInt("Bag.money"), 150);
  EXPECT_EQ(Prefs::GetInt("Bag.energy"), 5);
  EXPECT_EQ(Count(), "5");
  EXPECT_THAT(Tracked("Get_Energy", "Type"), ElementsAre("GoldBuy"));
}

TEST_F(EnergyPlay, OnlyAWatchedVideoGivesItAndThenPastTheCap) {
  StartWith(5);
  // Opened directly, because the counter has no add button at the limit of 5.
  EnergyNotEnoughDialog::Create();
  TryVideosInVain("adsButton");
  EXPECT_EQ(DB::Bag().Energy(), 5);

  DoubleClick("adsButton");
  WaitForNoDialog(kDialog);
  StepSeconds(3);
  // The 2 units are added in full, 5 + 2 = 7, although the cap is 6.
  EXPECT_EQ(Prefs::GetInt("Bag.energy"), 7);
  EXPECT_EQ(Count(), "7");
  EXPECT_THAT(Tracked("Get_Energy", "Type"), ElementsAre("AdsBuy"));

  // Past the cap of 6, gold takes nothing away and giving up costs one unit.
  DB::Bag().SetEnergy(9);
  DB::Bag().SetMoney(150);
  EnergyNotEnoughDialog::Create();
  for (const char* button : {"goldButton", "closeButton", "ClickGoLevel", "pauseButton", "homeButton"}) Click(button);
  EXPECT_EQ(Prefs::GetInt("Bag.energy"), 8);
  EXPECT_EQ(Prefs::GetInt("Bag.money"), 150);
}

TEST_F(EnergyPlay, GoldIsTakenOnlyWhereAllItBuysIsGiven) {
  StartWith(1);
  // From 1, the 5 units bought reach the cap of 6 exactly, so the purchase goes through. From 2
  // they would make 7 and from 6 they would make 11, so the gold stays and the dialog remains
  // open.
  const struct {
    int held, money, energy;
    bool closes;
  } cases[] = {{1, 0, 6, true}, {2, 150, 2, false}, {6, 150, 6, false}};
  for (const auto& c : cases) {
    DB::Bag().SetEnergy(c.held);
    DB::Bag().SetMoney(150);
    EnergyNotEnoughDialog::Create();
    Click("goldButton");
    StepSeconds(1);
    EXPECT_EQ(HasDialog(kDialog), !c.closes) << c.held;
    EXPECT_EQ(Prefs::GetInt("Bag.money"), c.money) << c.held;
    EXPECT_EQ(Prefs::GetInt("Bag.energy"), c.energy) << c.held;
    // The dialog must be gone before the next round, or the check there could find the old one.
    if (!c.closes) Click("closeButton");
    WaitForNoDialog(kDialog);
  }
  EXPECT_THAT(Tracked("Get_Energy", "Type"), ElementsAre("GoldBuy"));
}

TEST_F(EnergyPlay, AVideoToTheLimitStopsTheClockSoThatALevelLeftLaterIsNotRefunded) {
  StartWith(3);
  StayAway(5min);
  EXPECT_THAT(Timer(), StartsWith("05:"));
  Click("Energy/addButton");
  Click("adsButton");
  WaitForNoDialog(kDialog);
  // 3 and the 2 from the video make the limit of 5, so the half-finished recovery has to be
  // dropped.
  EXPECT_EQ(Count(), "5");

  Click("ClickGoLevel");
  WaitForScene("GameScene");
  // Longer than a whole unit takes. Had the old start been kept, the unit lost on leaving would
  // come straight back and the count would be 5 instead of 4.
  Game().MoveWallClock(15 * 60);
  Click("pauseButton");
  Click("homeButton");
  WaitForScene("MainScene");
  StepSeconds(2);
  EXPECT_EQ(Count(), "4");
  EXPECT_THAT(Timer(), StartsWith("09:5")) << "the unit counts from when the countdown is first shown";
  EXPECT_THAT(Tracked("Get_Energy", "Type"), ElementsAre("AdsBuy"));
  EXPECT_THAT(Tracked("Deduct_Energy", "DeductType"), ElementsAre("PauseClickHome"));

  StayAway(10min);
  EXPECT_EQ(Count(), "5");
}

TEST_F(EnergyPlay, AVideoToTheLimitStopsTheClockAlsoWhereNoCounterShowsIt) {
  StartWith(3);
  Click("ClickGoLevel");
  WaitForScene("GameScene");
  // Makes sure that a recovery is running; without it, the empty value at the end would show
  // nothing.
  ASSERT_NE(Prefs::GetString("Bag.energyAutoRecoveryTime"), "");
  EnergyNotEnoughDialog::Create();
  Click("adsButton");
  WaitForNoDialog(kDialog);
  EXPECT_EQ(Prefs::GetInt("Bag.energy"), 5);
  EXPECT_EQ(Prefs::GetString("Bag.energyAutoRecoveryTime"), "");
}

TEST_F(EnergyPlay, TheOpenerHearsHowTheDialogEndedExceptAfterAPurchase) {
  StartWith(0, 150);
  const struct {
    const char* button;
    // Optional, so that an opener who hears false can be told from one who hears nothing, as after
    // buyButton.
    std::optional<bool> heard;
  } cases[] = {{"closeButton", false}, {"goldButton", true}, {"adsButton", true}, {"buyButton", std::nullopt}};
  for (const auto& c : cases) {
    std::optional<bool> heard;
    // The action refers to a variable of this round, so the dialog has to be closed before the
    // round ends; WaitForNoDialog sees to that.
    EnergyNotEnoughDialog::Create()->AddCloseAction(Unowned([&](bool gotEnergy) { heard = gotEnergy; }));
    Click(c.button);
    WaitForNoDialog(kDialog);
    EXPECT_EQ(heard, c.heard) << c.button;
  }
}

}  // namespace
}  // namespace shelvora
