#include "framework/audio_mgr.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/events/event_mgr.h"
#include "level/dialogs/failure_dialog.h"
#include "level/dialogs/left_right_move_ads_ctl.h"
#include "level/dialogs/pause_dialog.h"
#include "level/dialogs/victory_dialog.h"
#include "level/rewards/reward_item.h"
#include "services/ads/ad_manager.h"
#include "support/game/game_test.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

using drive::AdAnswer;
using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for the level, and notes what a dialog asks of it.
struct NotingHandle : IVictoryHandle, IFailureHandle, IPauseHandle {
  // The notes are held by reference because the dialog is given ownership of the handle: the list
  // has to outlive it and stay readable once the dialog is gone.
  NotingHandle(std::vector<std::string>& notes, int starNum) : asked(notes), stars(starNum) {}

  void Start() override {}
  int GetStarNum() override { return stars; }
  void GameNext() override { asked.push_back("next"); }
  void GameRevived(bool isAd) override { asked.push_back(isAd ? "video revive" : "gold revive"); }
  void GameRestart() override { asked.push_back("restart"); }
  void GameContinue() override { asked.push_back("continue"); }
  void ReturnHome() override { asked.push_back("home"); }

  std::vector<std::string>& asked;
  int stars;
};

class LevelDialogs : public GameTest {
 protected:
  // Sets the tables directly. The gold for a win has equal bounds, 40 and 40, so the amount is
  // exact, and a chest of 1000 levels stays far from full at level 8. Current and highest level
  // are equal, so a win counts as the newest level unless a test changes that.
  LevelDialogs() {
    AdManager::I().Initialize();
    AudioMgr::I()->Initialize();
    ConfigManager::cfgLevelChest = {{0, 1000, "1,1"}};
    ConfigManager::cfgVictoryFixedRewards = {{0, "40,40"}};
    base_const::UnlimitedEnergyLv = 0;
    DB::User().SetMaxLv(8);
    DB::User().SetCurLv(8);
  }

  std::unique_ptr<NotingHandle> Handle(int stars = 0) { return std::make_unique<NotingHandle>(asked, stars); }

  // Returns the first match under the UI root, or null. The comparison is by suffix, so a name
  // must not also be the ending of another path that comes earlier.
  template <class T>
  static Ref<T> Find(std::string_view name) {
    for (const Ref<T>& found : UIMgr::TopRoot->GetComponentsInChildren<T>()) {
      if (found->Object()->Path().ends_with(name)) return found;
    }
    return nullptr;
  }

  static void Press(std::string_view button) { Find<MButton>(button)->ClickSelf(); }

  // Steps until the moving arrow brings up the wanted label. After 200 frames it returns anyway,
  // and the test's later checks then fail.
  void WaitForMultiple(std::string_view label) {
    for (int i = 0; i < 200 && Find<MText>("multipleText")->Content() != label; ++i) Step();
  }

  std::vector<std::string> asked;
};

TEST_F(LevelDialogs, WinningAnOlderLevelPaysButRaisesNothing) {
  DB::User().SetCurLv(3);
  VictoryDialog::Create(Handle());
  StepSeconds(1);
  EXPECT_EQ(DB::User().MaxLv(), 8);
  // The fixed 40 gold is still paid for level 3, while the highest level stays 8 and is not
  // reported again.
  EXPECT_EQ(DB::Bag().Money(), 40);
  EXPECT_FALSE(UserProperties().contains("MaxLevel"));
}

TEST_F(LevelDialogs, TheArrowPaysTheCellThatItPointsAtAllAlongItsPath) {
  VictoryDialog::Create(Handle());
  StepSeconds(0.5f);
  const auto bar = Find<LeftRightMoveAdsCtl>("Multiplier");
  const Ref<Node> arrow = bar->Object()->Find("arrowTra");
  std::set<int> seen;
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    const int multiple = bar->GetMultiple();
    seen.insert(multiple);
    ASSERT_EQ(Find<MText>("multipleText")->Content(), "x " + std::to_string(multiple));
    // A cell is pointed at when the arrow's x is within half the cell's width of its centre. The
    // text must match too, and one such cell is enough.
    const auto isPointedAt = [&](const Ref<MText>& label) {
      const Ref<RectNode> cell = label->Object()->Parent().As<RectNode>();
      return label->Content() == "x" + std::to_string(multiple) &&
             std::abs(cell->LocalPosition().x - arrow->LocalPosition().x) <= cell->Size().x / 2;
    };
    ASSERT_TRUE(std::ranges::any_of(bar->Object()->GetComponentsInChildren<MText>(), isPointedAt)) << frame;
  }
  // A std::set is sorted, so the order in which the arrow visited the cells does not matter, only
  // that 180 frames covered all four multiples.
  EXPECT_THAT(seen, ElementsAre(2, 3, 4, 5));
}

TEST_F(LevelDialogs, MultipliedStarsCountUpToTheExactTotalAndLeadOn) {
  const struct {
    int stars;
    const char* label;
    // Each list starts with the stars earned and ends with stars times label: 3 at "x 4" must
    // reach 12, so the 9 extra stars arrive in steps of 2, 2, 2 and 3.
    std::vector<int> counted;
  } cases[] = {{3, "x 4", {3, 5, 7, 9, 12}}, {1, "x 2", {1, 2}}, {0, "x 5", {0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    asked.clear();
    VictoryDialog::Create(Handle(c.stars));
    StepSeconds(0.5f);
    WaitForMultiple(c.label);
    const Ref<RewardItem> starItem = Find<RewardItem>("starItem");
    Press("adButton");

    std::vector<int> counted{starItem->Value()};
    // `starItem` turns false when the dialog is destroyed, which ends the loop. The value is
    // therefore read before the step that may destroy it.
    for (int frame = 0; frame < 240 && starItem; ++frame) {
      if (starItem->Value() != counted.back()) counted.push_back(starItem->Value());
      Step();
    }
    // Stars that land in the same frame skip a number.
    EXPECT_THAT(counted, testing::IsSubsetOf(c.counted));
    // Numbers on the way may be skipped, but the last one shown has to be the full total.
    EXPECT_EQ(counted.back(), c.counted.back());
    EXPECT_THAT(asked, ElementsAre("next"));
    EXPECT_EQ(UIMgr::Count(), 0);
  }
}

TEST_F(LevelDialogs, AnArrowOutsideEveryCellPaysWhatTheLabelShows) {
  VictoryDialog::Create(Handle(10));
  StepSeconds(0.5f);
  WaitForMultiple("x 4");
  Find<LeftRightMoveAdsCtl>("Multiplier")->Object()->Find("arrowTra")->SetLocalPosition({1000, 0, 0});
  int granted = 0;
  // Listening starts after the dialog was created, so only the extra stars are counted: 10 x 4
  // less the 10 already earned makes 30.
  EventMgr::On(Bag::Key_Update(PropID::Star), Unowned([&](int before, int after) { granted += after - before; }));
  Press("adButton");
  Step(3);
  EXPECT_EQ(granted, 30);
}

TEST_F(LevelDialogs, AVideoThatEndsAsThePlayerLeavesDoesNotLockInput) {
  VictoryDialog::Create(Handle(10));
  StepSeconds(0.5f);
  device.sdks.ads = AdAnswer::Hold;
  Press("adButton");
  StepSeconds(3);
  // The player leaves while the video is still held open, and the video then reports that it was
  // watched. That late answer must neither ask for the next level a second time nor leave the
  // waiting dialog up.
  Press("nextLineButton");
  device.sdks.Close(/*watched=*/true);
  StepSeconds(3);
  EXPECT_THAT(asked, ElementsAre("next"));
  EXPECT_FALSE(UIMgr::TryGet<WaitingDialog>());
}

TEST_F(LevelDialogs, AGoldReviveNeedsTheWholePrice) {
  level_const::ReviveNeedGold = 200;
  FailureDialog::CreateFail(Handle());
  // One coin short: nothing is asked of the level and nothing is taken. With exactly 200 the
  // revive goes through and leaves 0.
  DB::Bag().SetMoney(199);
  Press("goldReviveButton");
  EXPECT_THAT(asked, IsEmpty());
  EXPECT_EQ(DB::Bag().Money(), 199);

  DB::Bag().SetMoney(200);
  Press("goldReviveButton");
  EXPECT_THAT(asked, ElementsAre("gold revive"));
  EXPECT_EQ(DB::Bag().Money(), 0);
}

TEST_F(LevelDialogs, PressingAgainWhileAnInterstitialIsSlowRestartsAndChargesOnce) {
  ads_const::InterstitialUnlockLevel = 1;
  ads_const::InterstitialIntervalTime = 60;
  // 100 seconds is more than the interval of 60, so an interstitial is due when restart is
  // pressed.
  clock.MoveWallClock(100);
  device.sdks.ads = AdAnswer::Hold;
  DB::Bag().SetEnergy(5);
  PauseDialog::Create(Handle());
  Press("restartButton");
  StepSeconds(3);
  EXPECT_EQ(Tracked("Game_Pause_Close").at(0)["Type"], "Replay");
  // The press is tracked at once, but the energy is not taken while the ad is still open.
  EXPECT_EQ(DB::Bag().Energy(), 5);

  // A second press during the wait must not add a second restart or charge: energy goes from 5 to
  // 4, not 3.
  Press("restartButton");
  device.sdks.Close(/*watched=*/true);
  StepSeconds(1);
  EXPECT_THAT(asked, ElementsAre("restart"));
  EXPECT_EQ(DB::Bag().Energy(), 4);
  EXPECT_EQ(UIMgr::Count(), 0);
}

}  // namespace
}  // namespace shelvora
