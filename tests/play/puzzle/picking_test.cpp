// Fingers on the pile, and what the platform and the shelves do with their picks.
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "puzzle/game.h"
#include "puzzle/platform/shelves_platform_mgr.h"
#include "puzzle/shelves/shelves_view.h"
#include "support/play/puzzle_test.h"
#include "toolkit/effects/outline_3d.h"

namespace shelvora {
namespace {

using drive::LevelStatus;
using drive::ShownGood;
using enum TouchPhase;

// Plays a settled pile of seven pairs by touch and checks which goods lock, where they land on the
// two-slot platform and what happens to them next. A lifted tap locks a good. Two different goods
// cost a heart and return to the pile, while a matching pair moves on to a place on the shelves.
// Most checks depend on time, so the waits between a touch and its expectation are part of what is
// tested.
Ref<Outline3D> OutlineOf(Ref<Element> good) { return good->Self()->GetComponentInChildren<Outline3D>(); }
int Hearts() { return drive::ReadShownLevel().hearts; }

// Reads the background's effect strength, which is 1 after a lost level and 0 again after a
// revive.
float Gloom() {
  return Scene::Find("Shop/Background")->GetComponent<MeshRenderer>()->OwnMaterial().GetFloat("_EffectAmount");
}

class Picking : public PuzzleTest {
 protected:
  // The shelf table has to be written before the level is entered. It offers only a shelf with
  // three places, so seven pairs need three shelves.
  Picking() {
    assets.Write("Json/cfgShelvesShape.json", R"([{"id": 1, "Prefab": "Shelves/Shelf3"}])");
    EnterSettled(7);
    Input::SetMultiTouch(true);  // the main scene has switched it off
  }

  // Each event gets a frame of its own. A test that needs two fingers in the same frame calls
  // Touch directly for the first one.
  void Finger(int id, TouchPhase phase, Vec2 pixel) {
    Game().Touch(id, phase, pixel);
    Step();
  }
};

TEST_F(Picking, AHeldGoodIsOutlinedAndAWobblingTapPicksIt) {
  const ShownGood good = Open();
  Finger(0, Began, *good.pixel);
  // A shift of three pixels each way must still count as a tap, not as a drag.
  Finger(0, Moved, *good.pixel + Vec2(3, -3));
  StepSeconds(0.3f);
  EXPECT_TRUE(OutlineOf(good.element)->Enabled());
  EXPECT_FLOAT_EQ(good.element->Self()->LocalScale().y, 1.1f);
  EXPECT_FALSE(good.element->IsLocked());

  Finger(0, Ended, *good.pixel + Vec2(3, -3));
  EXPECT_TRUE(good.element->IsLocked());
  EXPECT_FALSE(OutlineOf(good.element)->Enabled());
  EXPECT_EQ(LevelStatus(), GameStatus::Waiting);
  StepSeconds(0.2f);
  EXPECT_EQ(LevelStatus(), GameStatus::Playing);
}

TEST_F(Picking, NothingIsPickedByADragACancelOrAThirdFinger) {
  const ShownGood good = Open();
  Finger(2, Began, *good.pixel);
  Finger(2, Ended, *good.pixel);
  Finger(0, Began, *good.pixel);
  Finger(0, Canceled, *good.pixel);
  // The extra frame gives a late selection the chance to show before the check.
  Step();
  EXPECT_FALSE(good.element->IsSelected());
  Game().Drag(*good.pixel, *OpenGoods().back().pixel, 10);
  StepSeconds(1);
  EXPECT_FALSE(InSlot(0) || InSlot(1));
}

TEST_F(Picking, AFingerThatStaysDownAcrossAPickMustLiftFirst) {
  // This finger goes down before the pick and lifts after it, so its touch straddles the pick and
  // must not lock the good.
  const ShownGood held = OpenGoods().back();
  Finger(1, Began, *held.pixel);
  ASSERT_TRUE(held.element->IsSelected());
  Pick();
  Finger(1, Ended, *held.pixel);
  EXPECT_FALSE(held.element->IsLocked());
}

TEST_F(Picking, TwoFingersLiftedTogetherAreJudgedOnce) {
  const std::array goods{OpenGoods().front(), OpenGoods().back()};
  // Different models make the two goods a mismatch, so being judged once costs exactly one of the
  // three hearts.
  ASSERT_NE(goods[0].model, goods[1].model);
  for (const TouchPhase phase : {Began, Ended}) {
    // No step follows this touch, so both fingers go down in one frame and both lift in the next.
    Game().Touch(0, phase, *goods[0].pixel);
    Finger(1, phase, *goods[1].pixel);
  }
  StepSeconds(0.5f);
  EXPECT_TRUE(InSlot(0) && InSlot(1));
  EXPECT_EQ(Hearts(), 2);
  EXPECT_EQ(LevelStatus(), GameStatus::Playing);
}

TEST_F(Picking, AGoodTakesItsOwnSideOrElseIsMirroredForTheOther) {
  const auto isRight = [](const Element& good) { return !good.Left(); };
  const Ref<Element> first = Pick(isRight);
  // Slot 1 is taken by now, so this second right-hand good has to go to slot 0, which shows as a
  // negative x scale on its model.
  const Ref<Element> second = Pick(isRight);
  EXPECT_EQ(InSlot(1), first);
  EXPECT_EQ(InSlot(0), second);
  EXPECT_LT(second->Self()->Find("Model")->LocalScale().x, 0);
  EXPECT_FLOAT_EQ(second->Self()->LocalScale().y, second->Config().Scale + 0.5f);
  EXPECT_FALSE(drive::Pick(Game(), Open())) << "the platform is full";
}

TEST_F(Picking, AMismatchFlashesRedAndIsSoonBackInReach) {
  const auto goods = PickMismatch();
  EXPECT_EQ(OutlineOf(goods[0])->OutlineColor(), (Color{1, 0, 0, 1}));
  StepUntil(
      "the return", [&] { return !goods[0]->IsLocked(); }, 1.1f);
  StepSeconds(1.5f);
  for (const Ref<Element>& good : goods) {
    EXPECT_FALSE(OutlineOf(good)->Enabled());
    EXPECT_LT(good->Self()->Position().y, 3);
    EXPECT_THAT(OpenGoods(), testing::Contains(testing::Field(&ShownGood::element, good)));
  }
}

TEST_F(Picking, AGoodTakenBackDuringTheFlashLosesItsRed) {
  const auto goods = PickMismatch();
  // The platform is emptied while the flash still runs. The wait then outlasts the flash, so the
  // colour is checked after any late change.
  ShelvesPlatformMgr::Instance()->PlaceOrder().WholeOut();
  StepSeconds(1.1f);
  EXPECT_FALSE(OutlineOf(goods[0])->Enabled());
  EXPECT_EQ(OutlineOf(goods[0])->OutlineColor(), goods[0]->OutLineDefaultColor());
}

TEST_F(Picking, AFlashDoesNotReachIntoTheRestartedLevel) {
  PickMismatch();
  GameMgr::I()->Reset();
  StepSeconds(0.5f);
  StepUntil(
      "a pick", [&] { return drive::Pick(Game(), Open()); }, 0.1f);
  // A flash left over from the old level would have time here to send the new pick back.
  StepSeconds(1);
  EXPECT_TRUE(InSlot(0) || InSlot(1));
}

TEST_F(Picking, ThreeMismatchesLoseTheLevelAndAReviveResumesIt) {
  for (const int heartsLeft : {2, 1, 0}) {
    EXPECT_EQ(LevelStatus(), GameStatus::Playing);
    PickMismatch();
    EXPECT_EQ(Hearts(), heartsLeft);
    // The goods must be back and the slots free before the next mismatch can be picked.
    StepSeconds(3);
  }
  EXPECT_EQ(LevelStatus(), GameStatus::Failure);
  EXPECT_EQ(Calls("track", "Level_Fail").size(), 1u);
  EXPECT_EQ(Gloom(), 1);

  GameMgr::I()->Revive(/*isAd=*/true);
  EXPECT_EQ(LevelStatus(), GameStatus::Playing);
  EXPECT_FALSE(InSlot(0) || InSlot(1));
  EXPECT_GT(Hearts(), 0);
  EXPECT_EQ(Gloom(), 0);
}

TEST_F(Picking, PairsFillTheShelvesInOrderAndTheRowSlidesOn) {
  const auto shelves = Scene::Find("GameScene3D/Platform")->GetComponentsInChildren<ShelvesView>();
  ASSERT_EQ(shelves.size(), 3u);
  for (int fused = 0; fused < 7; ++fused) {
    const auto pair = PickPair();
    StepSeconds(1.6f);
    // The place follows from the number of earlier pairs: the fifth pair has fused = 4, which
    // gives shelf 1, place 1.
    const Ref<Node> place = shelves[fused / 3]->GetShelvesTransform(fused % 3);
    const Vec3 middle = (pair[0]->Self()->Position() + pair[1]->Self()->Position()) / 2.f;
    EXPECT_LT(glm::distance(place->WorldToLocal(middle), Vec3(-1, 0, 0)), 0.01f) << fused;
    // After the third pair (3 / 3 = 1) the second shelf has to stand at x = 0. The seventh gives 7
    // / 3 = 2, so the last shelf stays.
    EXPECT_NEAR(shelves[(fused + 1) / 3]->Object()->LocalPosition().x, 0, 0.01f) << fused;
  }
  EXPECT_EQ(LevelStatus(), GameStatus::Victory);
}

TEST_F(Picking, ARestartReusesTheWrappersOfFusedGoodsWithoutTheirMarks) {
  const auto pair = PickPair();
  pair[0]->ModifyGuideStatus(true);
  GameMgr::I()->Reset();
  EXPECT_EQ(Goods().RemainingNumber(), 14);
  // The node of a fused good leads to the same wrapper as before the restart, so a mark that was
  // not cleared would show up in the new level.
  EXPECT_EQ(Goods().GetElement(pair[0]->Self()), pair[0]);
  EXPECT_FALSE(pair[0]->IsGuided());
}

}  // namespace
}  // namespace shelvora
