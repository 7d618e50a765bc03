/*
 * Checks the dialog that shows rewards, the level chest that opens it, and the gold drawn for
 * finishing a level. Dialog parts are reached by their path below "Root", and time is stepped to
 * see when the buttons begin to take touches. The chest tests fill in the table, the chest index
 * and the highest level before the view is initialized, because the view derives its progress from
 * them. They then play the chest's animation and compare its label, the bag and the open dialogs.
 */
#include "engine/animation/skeleton_graphic.h"
#include "engine/ui/canvas_group.h"
#include "framework/audio_mgr.h"
#include "level/rewards/level_chest_view.h"
#include "level/rewards/level_gold.h"
#include "level/rewards/reward_item.h"
#include "level/rewards/reward_unify_dialog.h"
#include "support/game/game_test.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

class RewardDialogs : public GameTest {
 protected:
  RewardDialogs() { AudioMgr::I()->Initialize(); }

  static Ref<Node> Part(Ref<UIBase> dialog, const std::string& path) { return dialog->Object()->Find("Root/" + path); }

  static bool ButtonsTakeTouches(Ref<UIBase> dialog) {
    return Part(dialog, "canvasGroupBtn")->GetComponent<CanvasGroup>()->BlocksRaycasts();
  }

  // Presses only what a player could press: the node must be active and its canvas group must take
  // touches, or the test fails before the click.
  static void Press(Ref<UIBase> dialog, const std::string& button) {
    const Ref<Node> node = Part(dialog, "canvasGroupBtn/" + button);
    ASSERT_TRUE(node->IsActive() && ButtonsTakeTouches(dialog)) << button;
    node->GetComponent<MButton>()->ClickSelf();
  }

  static std::vector<Ref<RewardItem>> Cells(Ref<UIBase> dialog) {
    return dialog->Object()->GetComponentsInChildren<RewardItem>();
  }

  /// A repeating chest of ten levels, after chests that are full at levels 5 and 12.
  Ref<LevelChestView> Chest(int index, int maxLevel) {
    // Row 0 is the repeating chest, with 20 to 40 of prop 0 and one of prop 10. The other rows end
    // at fixed levels, so chest 1 spans 5 levels and chest 2 spans 12 - 5 = 7.
    ConfigManager::cfgLevelChest = {{0, 10, "20,40|10,1"}, {1, 5, "0,7"}, {2, 12, "0,9"}};
    DB::Chest().SetIdLv(index);
    DB::User().SetMaxLv(maxLevel);
    // The view shares its node with the label, and a single child serves as both progress image
    // and chest animation.
    const Ref<LevelChestView> view = Spawn(R"({"size": [100, 100], "MText": {},
        "LevelChestView": {"ttNum": ".", "imgProgress": "Parts", "animChest": "Parts"},
        "children": [{"name": "Parts", "Image": {}, "SkeletonGraphic": {"data": "Chests/LevelChest"},
                      "SkeletonUIControl": {}}]})")
                                         ->GetComponent<LevelChestView>();
    view->Initialized(/*closeDouble=*/false);
    return view;
  }

  // The label's exact rich text, as the tests compare the whole string, colours included.
  static std::string Progress(int reached, int span) {
    return "<color=#29a4e3>" + std::to_string(reached) + "</color><color=#a8b9c8>/" + std::to_string(span) + "</color>";
  }
};

TEST_F(RewardDialogs, EveryCountIsGrantedAndCanBeReceivedAndUpToEightLieApart) {
  for (std::size_t count = 1; count <= 9; ++count) {
    SCOPED_TRACE(count);
    DB::Bag().SetMoney(0);
    const auto dialog = RewardUnifyDialog::Create(IntTable(count, {0, 10}), false);
    dialog->Show(true);
    StepSeconds(0.6f);

    const auto cells = Cells(dialog);
    // Nine rewards are more than the dialog lays out as cells, so none are expected, yet all nine
    // must still be paid and received.
    ASSERT_EQ(cells.size(), count <= 8 ? count : 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const Ref<RectNode> cell = cells[i]->Object().As<RectNode>();
      EXPECT_EQ(cell->LocalScale().x, 1);
      for (std::size_t j = 0; j < i; ++j) {
        const Vec3 apart = glm::abs(cell->LocalPosition() - cells[j]->Object()->LocalPosition());
        // Two cells do not overlap if they are a full cell apart in at least one direction.
        // Comparing each with those before it covers every pair.
        EXPECT_TRUE(apart.x >= cell->Size().x || apart.y >= cell->Size().y);
      }
    }
    Press(dialog, "btnReceive");
    StepSeconds(0.5f);
    EXPECT_FALSE(dialog);
    // Each row pays 10 of prop 0, so three rows make 30; the money was set back to 0 at the start
    // of the round.
    EXPECT_EQ(DB::Bag().Money(), 10 * count);
  }
}

TEST_F(RewardDialogs, ButtonsWaitForTheChestButNotForAMissingOne) {
  const auto withChest = RewardUnifyDialog::Create("0,5", false)->SetRewardType(RewardType::Stores, "OrdinaryChest");
  withChest->SetChestSkin("no such skin")->Show(false);
  const auto chest = withChest->Object()->GetComponentInChildren<SkeletonGraphic>();
  // A skin that the chest does not have falls back to "6" instead of leaving the chest without
  // one.
  EXPECT_EQ(chest->Skin(), "6");
  const auto without = RewardUnifyDialog::Create("0,5", false)->SetRewardType(RewardType::Stores, "NoSuchChest");
  without->SetChestSkin("5")->Show(false);

  // After 0.6 seconds the chest is still opening and holds back the buttons. Without a chest there
  // is nothing to wait for.
  StepSeconds(0.6f);
  EXPECT_FALSE(ButtonsTakeTouches(withChest));
  EXPECT_TRUE(ButtonsTakeTouches(without));
  StepSeconds(2);
  EXPECT_TRUE(ButtonsTakeTouches(withChest));
  EXPECT_FALSE(chest->Object()->IsActive());
  EXPECT_EQ(DB::Bag().Money(), 0);
}

TEST_F(RewardDialogs, OneDialogEndingDoesNotStallAnother) {
  const auto first = RewardUnifyDialog::Create("0,5", false);
  const auto second = RewardUnifyDialog::Create("0,5", false);
  first->Show(true);
  second->Show(true);
  // The first dialog goes away in the middle of its opening, and the second must still finish its
  // own.
  first->Dispose();
  StepSeconds(0.6f);
  EXPECT_TRUE(ButtonsTakeTouches(second));
}

TEST_F(RewardDialogs, TheChestsProgressFollowsFromTheHighestLevel) {
  const struct {
    // Chest 3 starts after level 12, so level 17 is 5 of 10 into it. A stored index that is too
    // high settles back: chest 4 would start after level 22, so at level 17 it becomes 3, and at
    // level 3 index 9 becomes 1.
    int index, maxLevel, settledIndex, reached, span;
  } cases[] = {{1, 2, 1, 2, 5},   {2, 6, 2, 1, 7},   {3, 17, 3, 5, 10},
               {4, 17, 3, 5, 10}, {4, 23, 4, 1, 10}, {9, 3, 1, 3, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "chest " << c.index << " at level " << c.maxLevel);
    const Ref<LevelChestView> view = Chest(c.index, c.maxLevel);
    EXPECT_EQ(DB::Chest().IdLv(), c.settledIndex);
    // The view first shows the progress before the level just won; the animation then adds that
    // level.
    EXPECT_EQ(view->GetComponent<MText>()->Content(), Progress(c.reached - 1, c.span));

    bool isOver = false;
    view->ShowChestAnimation(Unowned([&] { isOver = true; }));
    StepSeconds(0.4f);
    EXPECT_EQ(view->GetComponent<MText>()->Content(), Progress(c.reached, c.span));
    EXPECT_TRUE(isOver);
    // None of these chests is full, so the callback runs without a dialog being opened.
    EXPECT_EQ(UIMgr::Count(), 0);
  }
}

TEST_F(RewardDialogs, TheRepeatingChestPaysFromItsRangeAndStartsAgain) {
  // Chest 3 starts after level 12 and spans ten levels, so it is exactly full at level 22.
  const Ref<LevelChestView> view = Chest(3, 22);
  const int hints = DB::Bag().Hint();
  bool isOver = false;
  view->ShowChestAnimation(Unowned([&] { isOver = true; }));
  StepSeconds(3);
  const int gold = DB::Bag().Money();
  EXPECT_TRUE(gold >= 20 && gold <= 40) << gold;
  EXPECT_EQ(DB::Bag().Hint(), hints + 1);
  // The reward is in the bag and the index has moved on while the dialog is still open. The
  // callback waits until the player has received it.
  EXPECT_EQ(DB::Chest().IdLv(), 4);
  EXPECT_FALSE(isOver);

  Press(UIMgr::Peek()->UIBase, "btnSmallReceive");
  StepSeconds(0.5f);
  EXPECT_TRUE(isOver);
  // Receiving only closes the dialog; the same gold must not be paid twice.
  EXPECT_EQ(DB::Bag().Money(), gold);
  EXPECT_EQ(view->GetComponent<MText>()->Content(), Progress(0, 10));
  EXPECT_THAT(Tracked("LevelBox_Reward").at(0).dump(),
              testing::AllOf(testing::HasSubstr("Free"), testing::HasSubstr("0," + std::to_string(gold) + "|10,1")));
}

TEST_F(RewardDialogs, ALevelPaysItsRowAndPastTheTableTheWholeRange) {
  ConfigManager::cfgVictoryFixedRewards = {{0, "30,32|1,1"}, {7, "15,99"}};
  DB::User().SetCurLv(1);
  // Level 1 takes the second row by its position, although that row begins with 7, and pays its
  // first number.
  EXPECT_EQ(DrawLevelGold(), 15);

  DB::User().SetCurLv(2);
  std::set<int> amounts;
  // Level 2 is past the last row, so the gold is drawn from row 0 with both bounds included. In
  // 100 draws, missing one of three equally likely amounts is practically impossible.
  for (int i = 0; i < 100; ++i) amounts.insert(DrawLevelGold());
  EXPECT_THAT(amounts, ElementsAre(30, 31, 32));
}

}  // namespace
}  // namespace shelvora
