/*
 * Plays a small level to its end through the game's own buttons and checks what each way out does
 * to gold, energy and win streak. A test first calls EnterLevel, which starts from a fixed save,
 * and then ends the level with Win or Lose or leaves it by the pause dialog. It taps buttons of
 * the dialog that opens and waits with WaitForPlay or WaitForHome. Results are read back from the
 * stored preferences, the texts on screen and the recorded SDK calls. Tables are written before
 * the start, so a test that wants another chest calls ChestIsFullAtLevel before EnterLevel.
 */
#include <nlohmann/json.hpp>

#include "data/config/constants.h"
#include "drive/level_player.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "level/dialogs/left_right_move_ads_ctl.h"
#include "meta/energy/energy_mgr.h"
#include "puzzle/game_mgr.h"
#include "support/play/play_test.h"

namespace shelvora {
namespace {

using drive::AdAnswer;
using drive::LevelStatus;
using drive::ReadShownLevel;
using testing::ElementsAre;
using testing::IsEmpty;

class LevelEnd : public PlayTest {
 protected:
  // Both the saved User.maxLv and the number of the level that is played, so a win stores 5 and
  // leads to level 5.
  static constexpr int kLevel = 4;
  // Must agree with the victory row that the constructor writes, as kChestGold must with the
  // "0,70" in the default chest rewards.
  static constexpr int kLevelGold = 25;
  static constexpr int kChestGold = 70;
  static constexpr int kStartGold = 500;

  LevelEnd() {
    assets.Write("Json/cfgVictoryFixedRewards.json", R"([{"Rewards": "25,25"}])");
    // Level 100 is far beyond the levels played here, so no chest opens in a test that does not
    // ask for one.
    ChestIsFullAtLevel(100);
  }

  // Rewards are "id,amount" pairs split by bars: "0,70|10,2" holds 70 gold and 2 hints. The last
  // row lies seven levels after the chest under test, which gives the next chest its "0/7" once
  // this one is open.
  void ChestIsFullAtLevel(int level, const std::string& rewards = "0,70|10,2|1,1") {
    const Json rows = {{{"LevelId", 5}, {"Rewards", "1,1"}},
                       {{"LevelId", level}, {"Rewards", rewards}},
                       {{"LevelId", level + 7}, {"Rewards", "0,1"}}};
    assets.Write("Json/Chest/cfgLevelChest.json", rows.dump());
  }

  /// A small level, in which energy counts and every way out leads through an interstitial.
  void EnterLevel(int energy = 3) {
    // A streak of 2 lets the three outcomes be told apart: a win makes it 3, giving up makes it 0,
    // and anything free leaves it at 2.
    Start({{"User.maxLv", kLevel}, {"User.winStreak", 2}, {"Bag.money", kStartGold}, {"Bag.energy", energy}});
    WaitForScene("MainScene");
    base_const::UnlimitedEnergyLv = 0;
    ads_const::InterstitialUnlockLevel = 1;
    ads_const::InterstitialIntervalTime = ads_const::NextInterstitialIntervalTime = 0;
    Click("ClickGoLevel");
    WaitForPlay();
  }

  void WaitForPlay() {
    // All three must hold in the same frame, since the status alone does not tell whether a dialog
    // or the black cover still lies over the level.
    StepUntil("play", [] { return LevelStatus() == GameStatus::Playing && Dialogs().empty() && !BlackCutDialog::I(); });
  }

  void WaitForHome() {
    WaitForScene("MainScene");
    StepUntil("the cover to lift", [] { return !BlackCutDialog::I(); });
  }

  void Win() {
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(drive::PlayLevel(Game()).won);
    WaitForDialog("VictoryDialog");
    StepSeconds(0.5f);
  }

  /// Picks goods that do not match until the hearts are gone.
  void Lose() {
    // The limit of 60 attempts keeps a level that cannot be lost from looping forever; the wait
    // for the dialog below then reports it.
    for (int attempt = 0; attempt < 60 && LevelStatus() != GameStatus::Failure; ++attempt) {
      StepSeconds(1);
      const std::vector<drive::ShownGood> goods = ReadShownLevel().goods;
      const auto placed = std::ranges::find(goods, true, &drive::ShownGood::locked);
      // With a good already placed, only another model will do, so that no match is made; with
      // none placed, the first good that has a pixel to touch is taken.
      const auto other = std::ranges::find_if(goods, [&](const drive::ShownGood& good) {
        return good.pixel && (placed == goods.end() || good.model != placed->model);
      });
      if (other != goods.end()) drive::Pick(Game(), *other);
    }
    WaitForDialog("FailureDialog");
  }

  /// Taps the button, and again wherever it is for as long as it shows, up to a third of a second.
  void DoubleClick(std::string_view name) {
    Click(name);
    // Stops as soon as the button is gone. A test that then finds a single payment or charge has
    // shown that repeated taps do not count twice.
    for (int tap = 0; tap < 6 && HasButton(name); ++tap) Game().Click(name);
  }

  // A missing key gives -1, so an expected 0 is met only by a zero that was really stored.
  static int Stored(const std::string& key) { return Prefs::GetInt(key).value_or(-1); }
};

TEST_F(LevelEnd, AWinPaysGoldAndLeadsToTheNextLevelInTheSameScene) {
  EnterLevel();
  // Held across the change of level: that it is still valid afterwards shows that the scene was
  // kept and not loaded anew.
  const Ref<GameMgr> scene = GameMgr::I();
  Win();
  // 500 + 25 = 525 is stored while the dialog is still open, before any button is tapped.
  EXPECT_EQ(Stored("Bag.money"), kStartGold + kLevelGold);
  EXPECT_EQ(Stored("User.maxLv"), kLevel + 1);
  EXPECT_EQ(TextOf("moneyItem/valueTex"), "x25");
  EXPECT_EQ(TextOf("starItem/valueTex"), "x" + std::to_string(ReadShownLevel().stars));
  EXPECT_EQ(Calls("userSet", R"({"MaxLevel":5})").size(), 1);

  DoubleClick("nextLineButton");
  WaitForPlay();
  EXPECT_TRUE(scene);
  EXPECT_EQ(ReadShownLevel().number, kLevel + 1);
  EXPECT_EQ(Calls("showInterstitialAds").size(), 1);
  EXPECT_EQ(Calls("track", "Level_Start").size(), 2);
  EXPECT_THAT(Tracked("Coins_Get", "Type"), ElementsAre("LevelReward"));
}

TEST_F(LevelEnd, GoingHomeAfterAWinCostsNothing) {
  EnterLevel();
  Win();
  // Set before the tap, so that the way home has to work even when the interstitial fails.
  Phone().sdks.ads = AdAnswer::Fail;
  DoubleClick("homeButton");
  WaitForHome();
  EXPECT_EQ(Stored("Bag.energy"), 3);
  EXPECT_EQ(Stored("User.winStreak"), 3);
  Click("ClickGoLevel");
  WaitForPlay();
  EXPECT_EQ(ReadShownLevel().number, kLevel + 1);
}

TEST_F(LevelEnd, TheMultiplierPaysWhatTheArrowShowedOnceAVideoIsWatched) {
  EnterLevel();
  Win();
  const int stars = ReadShownLevel().stars;
  StepUntil("the middle cell", [] { return TextOf("multipleText") == "x 5"; });
  TryVideosInVain("adButton");
  const std::string shown = TextOf("multipleText");
  // At "x 2" the extra payment, (2 - 1) * stars, would equal the plain one, and the amounts
  // checked below would prove nothing.
  ASSERT_NE(shown, "x 2");
  // Takes the last character as the digit, so "x 5" gives 5; a multiplier of two digits would be
  // misread.
  const int multiple = shown.back() - '0';
  EXPECT_THAT(Tracked("Item_Get", "Type"), ElementsAre("LevelReward"));

  // The label also holds for an arrow that has stopped outside every cell.
  const auto bar = UIMgr::TopRoot->GetComponentInChildren<LeftRightMoveAdsCtl>();
  EXPECT_EQ(bar->GetMultiple(), multiple);
  // Pushes the arrow past every cell, so that the multiplier paid can come only from the label and
  // not from where the arrow is.
  bar->Object()->Find("arrowTra")->SetLocalPosition({1000, 0, 0});
  ASSERT_EQ(bar->GetMultiple(), LeftRightMoveAdsCtl::kNoCell);
  DoubleClick("adButton");
  EXPECT_EQ(TextOf("multipleText"), shown);
  WaitForPlay();
  EXPECT_THAT(Tracked("Item_Get", "Type"), ElementsAre("LevelReward", "StarAdsMultiple"));
  // The level has already paid the stars once, so the video adds only the rest: 3 stars at "x 5"
  // give 3 and then 12, 15 in all.
  EXPECT_THAT(Tracked("Item_Get", "ItemNum"), ElementsAre(stars, (multiple - 1) * stars));
  EXPECT_EQ(Calls("showRewardAds", "AdStarDouble").size(), 2);
  EXPECT_EQ(ReadShownLevel().number, kLevel + 1);
  EXPECT_EQ(Stored("Bag.money"), kStartGold + kLevelGold);
}

TEST_F(LevelEnd, TheChestFillsOpensAndIsDoubledByAVideo) {
  // Full at level 6, so the first win only fills the bar to 5/6 and the second one opens the
  // chest.
  ChestIsFullAtLevel(kLevel + 2);
  EnterLevel();
  Win();
  EXPECT_EQ(TextOf("ttNum"), "5/6");
  Click("nextLineButton");
  WaitForPlay();
  Win();
  WaitForDialog("RewardUnifyDialog");
  // Two wins and one chest: 500 + 2 * 25 + 70 = 620. The video then adds the chest's 70 again,
  // which makes 690.
  const int goldOnceOpen = kStartGold + 2 * kLevelGold + kChestGold;
  EXPECT_EQ(Stored("Chest.idLv"), 2);
  EXPECT_EQ(Stored("Bag.money"), goldOnceOpen);
  // Read after the chest has paid, so that the difference below is the video's share alone.
  const int hintsOnceOpen = Stored("Bag.hint");

  TryVideosInVain("btnAds");
  EXPECT_EQ(Stored("Bag.money"), goldOnceOpen);
  DoubleClick("btnAds");
  WaitForNoDialog("RewardUnifyDialog");
  EXPECT_EQ(Stored("Bag.money"), goldOnceOpen + kChestGold);
  EXPECT_EQ(Stored("Bag.hint"), hintsOnceOpen + 2);
  EXPECT_EQ(Stored("Bag.energy"), 4);
  EXPECT_THAT(Tracked("LevelBox_Reward", "RewardType"), ElementsAre("Ads"));
  EXPECT_THAT(Tracked("Coins_Get", "Type"), ElementsAre("LevelReward", "LevelReward", "LevelChest", "LevelChest"));
  EXPECT_EQ(TextOf("ttNum"), "0/7");

  // Once the chest was doubled by a video, the victory dialog no longer offers the star video.
  // After a free claim it still does, as the next test checks.
  EXPECT_FALSE(HasButton("adButton"));
  EXPECT_FALSE(HasButton("nextLineButton"));
  Click("nextButton");
  WaitForPlay();
  EXPECT_EQ(ReadShownLevel().number, kLevel + 2);
}

TEST_F(LevelEnd, AChestWithMoreRewardsThanAnyLayoutPaysOnceAndCloses) {
  // Nine rewards of one gold each, so the sum shows whether all were paid and paid once: 500 + 25
  // + 9 = 534.
  ChestIsFullAtLevel(kLevel + 1, "0,1|0,1|0,1|0,1|0,1|0,1|0,1|0,1|0,1");
  EnterLevel();
  Win();
  DoubleClick("btnSmallReceive");
  WaitForNoDialog("RewardUnifyDialog");
  EXPECT_EQ(Stored("Bag.money"), kStartGold + kLevelGold + 9);
  EXPECT_THAT(Tracked("LevelBox_Reward", "RewardType"), ElementsAre("Free"));
  EXPECT_TRUE(HasButton("adButton"));
}

TEST_F(LevelEnd, ALostLevelIsRevivedByVideoAndByGoldAndCanStillBeWon) {
  EnterLevel();
  const std::size_t goods = ReadShownLevel().goods.size();
  Lose();
  TryVideosInVain("adReviveButton");
  EXPECT_EQ(LevelStatus(), GameStatus::Failure);
  DoubleClick("adReviveButton");
  WaitForPlay();
  EXPECT_EQ(ReadShownLevel().hearts, level_const::AdReviveAddHealth);
  EXPECT_THAT(ReadShownLevel().goods, testing::Each(testing::Field(&drive::ShownGood::locked, false)));
  EXPECT_EQ(Stored("Bag.money"), kStartGold);

  Lose();
  DoubleClick("goldReviveButton");
  WaitForPlay();
  EXPECT_EQ(ReadShownLevel().hearts, level_const::GoldReviveAddHealth);
  // The full count of the start is back, so the goods placed before both losses have returned to
  // the pile.
  EXPECT_EQ(ReadShownLevel().goods.size(), goods);
  EXPECT_EQ(Stored("Bag.money"), kStartGold - level_const::ReviveNeedGold);
  EXPECT_EQ(Stored("Bag.energy"), 3);
  EXPECT_EQ(Stored("Track.totalResurgenceCount"), 2);
  EXPECT_THAT(Tracked("Level_Revive", "ReviveType"), ElementsAre("Ads", "Gold"));
  EXPECT_THAT(Tracked("Coins_Use", "Type"), ElementsAre("Failure"));

  Win();
  // A revived loss does not break the streak: 2 becomes 3, as after a win without a loss.
  EXPECT_EQ(Stored("User.winStreak"), 3);
}

TEST_F(LevelEnd, RestartingALostLevelCostsAnEnergyAndTheStreakAndIsRefusedWithoutEnergy) {
  // One energy pays for the first restart, so the second must be refused.
  EnterLevel(/*energy=*/1);
  Lose();
  DoubleClick("restartButton");
  WaitForPlay();
  EXPECT_EQ(ReadShownLevel().number, kLevel);
  EXPECT_EQ(ReadShownLevel().hearts, 3);
  EXPECT_EQ(Stored("Bag.energy"), 0);
  EXPECT_EQ(Stored("User.winStreak"), 0);

  Lose();
  Click("restartButton");
  // The full path is needed because the failure dialog below has a closeButton too.
  Click("EnergyNotEnoughDialog/Frame/closeButton");
  WaitForNoDialog("EnergyNotEnoughDialog");
  EXPECT_EQ(LevelStatus(), GameStatus::Failure);
  Click("closeButton");
  WaitForHome();
  EXPECT_EQ(Stored("Bag.energy"), 0);
  // Leaving with no energy is still possible, and it records no second deduction.
  EXPECT_THAT(Tracked("Deduct_Energy", "DeductType"), ElementsAre("FailRestart"));
}

TEST_F(LevelEnd, GivingUpALostLevelCostsOneEnergyAndTheStreakHoweverSlowTheInterstitial) {
  EnterLevel();
  Lose();
  // The ad stays open until Close is called, which leaves time to tap again while it shows.
  Phone().sdks.ads = AdAnswer::Hold;
  DoubleClick("closeButton");
  // Charged at the first tap, 3 - 1 = 2, and not when the ad ends.
  EXPECT_EQ(Stored("Bag.energy"), 2);
  Click("closeButton");
  Phone().sdks.Close(/*watched=*/true);
  WaitForHome();
  EXPECT_EQ(Stored("User.winStreak"), 0);
  EXPECT_EQ(Stored("Bag.money"), kStartGold);
  EXPECT_THAT(Tracked("Deduct_Energy", "DeductType"), ElementsAre("FailClickHome"));
}

TEST_F(LevelEnd, PausingIsFreeButRestartAndHomeEachCostAnEnergy) {
  EnterLevel();
  for (const char* button : {"continueButton", "closeButton"}) {
    DoubleClick("pauseButton");
    EXPECT_EQ(LevelStatus(), GameStatus::Waiting);
    DoubleClick(button);
    WaitForPlay();
  }
  EXPECT_EQ(Stored("Bag.energy"), 3);
  EXPECT_EQ(Stored("User.winStreak"), 2);

  Click("pauseButton");
  DoubleClick("restartButton");
  WaitForPlay();
  EXPECT_EQ(Stored("Bag.energy"), 2);
  EXPECT_EQ(Stored("User.winStreak"), 2) << "only the restart of a lost level ends the streak";
  EXPECT_EQ(Calls("track", "Level_Start").size(), 2);

  Click("pauseButton");
  // Read before leaving, because Level_Quit must report this number and the level is gone
  // afterwards.
  const std::size_t goods = ReadShownLevel().goods.size();
  DoubleClick("homeButton");
  WaitForHome();
  EXPECT_EQ(Stored("Bag.energy"), 1);
  EXPECT_EQ(Stored("User.winStreak"), 0);
  EXPECT_EQ(Calls("track", "Game_Pause").size(), 4);
  // Four pauses give three of these events: one of the two ways back in the loop above records
  // none.
  EXPECT_THAT(Tracked("Game_Pause_Close", "Type"), ElementsAre("Back", "Replay", "Home"));
  EXPECT_THAT(Tracked("Deduct_Energy", "DeductType"), ElementsAre("PauseRestart", "PauseClickHome"));
  EXPECT_THAT(Tracked("Level_Quit", "ModelResidual"), ElementsAre(goods));
}

TEST_F(LevelEnd, ButtonsShowTheirPriceOnlyWhileEnergyIsCounted) {
  // Counts afresh at each call, by the text of the price labels.
  const auto prices = [] { return std::ranges::count(Texts(), "-1"); };
  EnterLevel();
  EnergyMgr::I().ModifyUnlimitedEnergy(3, "Gift");
  Click("pauseButton");
  StepSeconds(0.5f);
  EXPECT_EQ(prices(), 0);
  // 3.5 seconds have now passed, more than the 3 that were given, so both prices, restart and
  // home, must appear in the dialog while it stays open.
  StepSeconds(3);
  EXPECT_EQ(prices(), 2);
  EnergyMgr::I().ModifyUnlimitedEnergy(60, "Gift");
  // No frame is stepped in between, so the labels must follow the change at once.
  EXPECT_EQ(prices(), 0);
}

TEST_F(LevelEnd, ARestartFromThePauseWithoutEnergyWaitsForEnergyToBeBought) {
  EnterLevel(/*energy=*/1);
  Click("pauseButton");
  Click("restartButton");
  WaitForPlay();
  // Drops what the first restart recorded, so that the counts below belong to the second one
  // alone.
  Phone().sdks.calls.clear();

  Click("pauseButton");
  Click("restartButton");
  Click("EnergyNotEnoughDialog/Frame/closeButton");
  WaitForNoDialog("EnergyNotEnoughDialog");
  EXPECT_THAT(Dialogs(), ElementsAre("PauseDialog"));

  Click("restartButton");
  Click("goldButton");
  WaitForPlay();
  // The bag was empty, so what is left is the bought amount less the one energy that the restart
  // takes.
  EXPECT_EQ(Stored("Bag.energy"), base_const::EnergyGoldBuyData.at(1) - 1);
  EXPECT_EQ(Calls("track", "Level_Start").size(), 1);
  EXPECT_THAT(Tracked("Deduct_Energy", "DeductType"), ElementsAre("PauseRestart"));
  EXPECT_THAT(Calls("showInterstitialAds"), IsEmpty());
  EXPECT_THAT(Calls("track", "Game_Pause_Close"), IsEmpty());
}

}  // namespace
}  // namespace shelvora
