// The pile as a body: it settles, turns under a drag, and stays where a finger can reach it.
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "puzzle/game.h"
#include "puzzle/stage/boundary_control.h"
#include "support/play/puzzle_test.h"

namespace shelvora {
namespace {

// Checks the pile as a physical body, for several pile sizes and window shapes. Goods are dropped,
// come to rest, are turned by drags and shuffled, and after each of these they must still lie
// where the camera shows the play area. Further tests pin the angle that a drag of known length
// gives, and the check that brings a stray good back. Positions are read from the displayed goods,
// so a picked pair is no longer expected in the area.
struct PileCase {
  int pairs;
  int width;  // of a window 960 pixels high
};

class Pile : public PuzzleTest {
 protected:
  static std::vector<Vec3> Positions() {
    std::vector<Vec3> positions;
    for (const auto& [node, good] : Goods().DisplayedElementsTf()) positions.push_back(node->Position());
    return positions;
  }

  /// Above the floor, and on the screen between the boosters and the middle of the platform.
  static void ExpectAllInThePlayArea() {
    for (const Vec3 position : Positions()) {
      // The viewport runs from 0 to 1 on both axes, so the bounds hold for every window size.
      const Vec3 seen = GameMgr::I()->ElementCamera()->WorldToViewport(position);
      EXPECT_TRUE(position.y > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0.16f && seen.y < 0.63f)
          << "seen at " << seen.x << ", " << seen.y << ", at the height " << position.y;
    }
  }
};

class PileOfSize : public Pile, public testing::WithParamInterface<PileCase> {};

TEST_P(PileOfSize, RestsWithinThreeSecondsAndStaysInReachAfterDragsAndAShuffle) {
  // The window size has to be set before the level is entered.
  options.size = {GetParam().width, 960};
  EnterSettled(GetParam().pairs);
  const std::vector<Vec3> settled = Positions();
  StepSeconds(0.5f);
  const std::vector<Vec3> later = Positions();
  // Matching by index works because no good is added or removed between the two readings.
  for (std::size_t i = 0; i < settled.size(); ++i) EXPECT_LT(glm::distance(settled[i], later[i]), 0.05f);
  ExpectAllInThePlayArea();

  for (int turn = 0; turn < 3; ++turn) {
    drive::TurnPile(Game(), turn);
    StepSeconds(0.5f);
    ExpectAllInThePlayArea();
  }

  Click("refreshView/addButton");
  StepSeconds(2);
  ExpectAllInThePlayArea();
}

// The pair count names the case, as in 25Pairs, so two cases must not share a count.
INSTANTIATE_TEST_SUITE_P(Play, PileOfSize, testing::Values(PileCase{2, 540}, PileCase{25, 720}, PileCase{60, 432}),
                         [](const auto& info) { return std::to_string(info.param.pairs) + "Pairs"; });

TEST_F(Pile, TurnsByTheDragOverTheScreensScaleAndIsLevelAgainAtARestart) {
  EnterSettled(3);
  const Ref<Node> pile = Scene::Find("PileRoot/Goods");
  // A drag of this length turns the pile by 55 degrees. At 160 dpi it would be 160 * 960 / 1280 =
  // 120 pixels. Dragging right turns it the negative way, which is read as 360 - 55 = 305.
  const float unit = Screen::Dpi() * 960 / 1280;
  Game().Drag({100, 600}, {100 + unit, 600}, 10);
  StepSeconds(1);
  EXPECT_NEAR(pile->EulerAngles().z, 360 - 55, 1);

  GameMgr::I()->Reset();
  // No frame has passed since the reset, so these are the heights from which the goods drop.
  for (const Vec3 position : Positions()) EXPECT_GE(position.y, 1);
  EXPECT_LT(glm::distance(pile->LocalToWorld(kUp), kUp), 0.001f);
}

TEST_F(Pile, ADragUncoversBuriedGoods) {
  EnterSettled(60);
  const std::vector<drive::ShownGood> openBefore = OpenGoods();
  drive::TurnPile(Game(), 0);
  const auto wasBuried = [&](const drive::ShownGood& good) {
    return std::ranges::count(openBefore, good.element, &drive::ShownGood::element) == 0;
  };
  EXPECT_GE(std::ranges::count_if(OpenGoods(), wasBuried), 5);
}

TEST_F(Pile, AResizedWindowKeepsTheDragsThePicksAndThePlayArea) {
  EnterSettled(12);
  // The window doubles while the dpi stays, so the same turn now takes twice as many pixels.
  Screen::Set(Screen::Size() * 2.f, Screen::Dpi());
  Step();
  const float unit = Screen::Dpi() * 1920 / 1280;
  Game().Drag({200, 1200}, {200 + unit, 1200}, 10);
  StepSeconds(2);
  EXPECT_NEAR(Scene::Find("PileRoot/Goods")->EulerAngles().z, 360 - 55, 1);
  ExpectAllInThePlayArea();
  PickPair();
  EXPECT_EQ(Goods().RemainingNumber(), 22);

  GameMgr::I()->Reset();
  StepSeconds(3);
  ExpectAllInThePlayArea();
}

TEST_F(Pile, AStrayGoodIsPutBackAtTheNextCheck) {
  EnterSettled(3);
  const Ref<Element> stray = Open().element;
  // Frozen, the good cannot fall or be pushed, so only the boundary check can move it.
  stray->Freeze(RigidbodyConstraints::FreezeAll);
  stray->SetPosition({-20, -5, 20}, /*isLocal=*/false);
  StepSeconds(2.9f);
  EXPECT_LT(stray->Self()->Position().y, 0);
  // The check falls between 2.9 and 3.1 seconds after the good was moved away.
  StepSeconds(0.2f);
  const Ref<BoundaryControl> area = Scene::Find("Boundary")->GetComponent<BoundaryControl>();
  // The good was beyond the area on all three axes, so it comes back to the corner where the left,
  // lower and forward limits meet.
  const Vec3 corner{area->CreateLeftBoundary(), area->CreateDownBoundary(), area->CreateForwardBoundary()};
  EXPECT_LT(glm::distance(stray->Self()->Position(), corner), 0.001f);
}

}  // namespace
}  // namespace shelvora
