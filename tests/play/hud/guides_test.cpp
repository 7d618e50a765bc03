/*
 * Checks the help that a level gives by itself: the hand that leads a new player, the guides of
 * the boosters, the rotate hint and the idle tips. Most tests enter a level and then change values
 * in level_const, so that a restart, a direct check or a passing of time brings up the guide in
 * question. Whether a guide holds the player is read from the goods that can be picked and the
 * buttons that can be found.
 */
#include "data/config/constants.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/events/event_mgr.h"
#include "level/functions/back_control.h"
#include "level/guides/idle_tips.h"
#include "level/guides/rotate_guide_mgr.h"
#include "support/play/hud_test.h"

namespace shelvora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Guides : public HudTest {
 protected:
  static Node& Hand() { return Hud("Guides/ElementGuide/GuideHand"); }
  // The camera counts y from the bottom and touches count it from the top, so y is turned over: on
  // a screen 1000 high, 300 becomes 700.
  static Vec2 HandPixel() {
    const Vec3 point = Camera::Main()->WorldToScreen(Hand().Position());
    return {point.x, Screen::Size().y - point.y};
  }
  void TapAtTheHand() {
    ASSERT_TRUE(Hand().IsActive());
    Game().Tap(HandPixel());
    StepSeconds(0.5f);
  }
};

TEST_F(Guides, ANewPlayerFollowsTheHandWinsGoldAndGoesOnToTheSecondLevel) {
  EnterAtRest(1);
  EXPECT_EQ(PickableGoods(), 1);

  const Vec2 spot = HandPixel();
  Game().Touch(0, TouchPhase::Began, spot);
  Step(2);
  EXPECT_FALSE(Hand().IsActive());
  // A canceled touch places nothing and brings the hand back, which TapAtTheHand asserts first.
  Game().Touch(0, TouchPhase::Canceled, spot);
  StepSeconds(1);

  TapAtTheHand();
  EXPECT_EQ(PlacedGoods(), 1);
  // One good can be picked at a time, first a good and then its partner. After the second tap the
  // four goods left are all free.
  EXPECT_EQ(PickableGoods(), 1);
  TapAtTheHand();
  EXPECT_FALSE(Hand().IsActive());
  EXPECT_EQ(drive::ReadShownLevel().goods.size(), 4u);
  EXPECT_EQ(PickableGoods(), 4);
  EXPECT_TRUE(drive::PlayLevel(Game()).won);

  // Held across the change of level: that it is still valid afterwards shows that the second level
  // runs in the same scene.
  const Ref<GameMgr> scene = GameMgr::I();
  Click("nextLineButton");
  StepSeconds(4);
  EXPECT_TRUE(scene);
  EXPECT_EQ(drive::ReadShownLevel().number, 2);
  EXPECT_EQ(Prefs::GetInt("User.maxLv"), 2);
  EXPECT_GT(Prefs::GetInt("Bag.money"), 0);
  EXPECT_THAT(Tracked("Coins_Get", "Type"), ElementsAre("LevelReward"));
  EXPECT_FALSE(Hand().IsActive());
  for (const drive::ShownGood& good : drive::ReadShownLevel().goods) EXPECT_FALSE(good.element->IsGuided());
}

TEST_F(Guides, OnlyOneGuideRunsOnALevel) {
  EnterAtRest(2);
  // The hand and two booster guides now all fall on the first level, and the hand has to win.
  level_const::UnlockHintPropLevel = level_const::UnlockRefreshPropLevel = 1;
  RestartAt(1);
  EXPECT_TRUE(Hand().IsActive());
  EXPECT_FALSE(HasButton("closeButton"));
  ASSERT_TRUE(drive::PlayLevel(Game()).won);

  // With both boosters on level 2, the hint button is lifted into the guide's layer while the
  // refresh button stays in its bar.
  level_const::UnlockHintPropLevel = level_const::UnlockRefreshPropLevel = 2;
  RestartAt(2);
  EXPECT_TRUE(HasButton("PropGuideLayer/hintView/addButton"));
  EXPECT_TRUE(HasButton("PropBar/refreshView/addButton"));
}

TEST_F(Guides, ClosingABoostersGuideKeepsItsFreeUse) {
  EnterAtRest(3);
  EXPECT_THAT(TextOf("descTex"), HasSubstr("Hint"));
  // The text bubble must not stick out over the left edge of the screen.
  const Rect bubble = ScreenRect(dynamic_cast<RectNode&>(Hud("Guides/PropGuide/PropGuideLayer/tipWordTf")));
  EXPECT_GE(bubble.min.x, 0);
  // Taken while the button is lifted, to show that closing the guide puts it back at the same
  // spot, within half a pixel.
  const Vec2 lifted = drive::ReadShownUi().FindButton("hintView/addButton")->center;

  Click("closeButton");
  EXPECT_GT(PickableGoods(), 0);
  EXPECT_LT(glm::distance(drive::ReadShownUi().FindButton("PropBar/hintView/addButton")->center, lifted), 0.5f);
  Click("hintView/addButton");
  EXPECT_EQ(OutlinedGoods().size(), 2u);
  // The hint worked and the bag still holds all 3, so closing the guide did not use up the free
  // one.
  EXPECT_EQ(DB::Bag().Hint(), 3);
}

TEST_F(Guides, TurningThePileEndsTheRotateHint) {
  EnterAtRest(2);
  const Node& hint = Hud("Guides/RotateGuide/RotateHint");
  EXPECT_TRUE(hint.IsActive());
  drive::TurnPile(Game(), 0);
  EXPECT_FALSE(hint.IsActive());

  // The list names the levels with a rotate guide. The current one is 2, so {3} starts nothing and
  // {2} shows the hint again.
  level_const::RotateGuide = {3};
  EXPECT_FALSE(RotateGuideMgr::Instance()->CheckGuide());
  level_const::RotateGuide = {2};
  EXPECT_TRUE(RotateGuideMgr::Instance()->CheckGuide());
  EXPECT_TRUE(hint.IsActive());
}

TEST_F(Guides, IdleTipsComeAfterTheirIntervalAndGoWithATakeBack) {
  EnterAtRest(4);
  level_const::HighlightTipIntervalTime = level_const::HintPropTipIntervalTime = 10;
  const Ref<Element> good = drive::ReadShownLevel().goods.front().element;
  ElementHighlightTip highlightTip;
  highlightTip.Init(4, Unowned([good] { return ElementList{good}; }));
  // Declared before propTip, so that it outlives the tip whose callback writes to it.
  std::vector<bool> hintEffects;
  PropTip propTip;
  propTip.Init(4, {}, {}, Unowned([&](bool isOn) { hintEffects.push_back(isOn); }), [] { return true; });

  // 9 seconds stay below the interval of 10; the 3 seconds stepped afterwards pass it.
  EventMgr::Emit(events::GameTimeChange, 9);
  EXPECT_THAT(OutlinedGoods(), IsEmpty());
  EXPECT_THAT(hintEffects, IsEmpty());
  StepSeconds(3);
  EXPECT_THAT(OutlinedGoods(), Contains(good));

  // The take-back ends both tips, and the 3 seconds after it are too few for a new one, so the
  // effect went on once and off once.
  EventMgr::Emit(BackControl::kSuccessEvent);
  StepSeconds(3);
  EXPECT_THAT(OutlinedGoods(), IsEmpty());
  EXPECT_THAT(hintEffects, ElementsAre(true, false));
}

}  // namespace
}  // namespace shelvora
