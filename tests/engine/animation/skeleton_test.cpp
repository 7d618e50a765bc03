/*
 * Checks how bones, skins, tracks and queued animations of a skeleton combine, by looking at what
 * would be drawn. The fixture has an arm with a hand 100 units along it, and the hand's slot shows
 * a sprite whose width tells which attachment is in use. Tests set animations, move time with Step
 * at 60 frames a second, and read the result through Hand.
 */
#include "engine/animation/skeleton_graphic.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    assets.Write("Small.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)");
    assets.Write("Large.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30"></svg>)");
    assets.Write("Arm.skeleton.json", R"({
      "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [100, 0]}],
      "slots": [{"name": "hand", "bone": "hand", "attachment": "fist"}],
      "skins": {"default": {"fist": {"sprite": "Small"}, "palm": {"sprite": "Small"}}, "glove": {"fist": {"sprite": "Large"}}},
      "animations": {"raise": {"bones": {"arm": {"angle": [[0, 0], [1, 90]]}}},
                     "reach": {"length": 1, "bones": {"hand": {"offset": [[0, [100, 0]]]}}},
                     "rest": {"length": 0.5},
                     "open": {"slots": {"hand": {"attachment": [[0, "palm"], [0.5, ""]]}}}}})");
    skeleton = Spawn(R"({"name": "Arm", "size": [9, 9], "SkeletonGraphic": {"data": "Arm"}})")
                   ->GetComponent<SkeletonGraphic>();
  }

  /// The centre and the width of the hand as it is drawn; zero when it is not.
  glm::ivec3 Hand() const {
    DrawList list;
    skeleton->DrawOnCanvas(list, 1, std::nullopt);
    const auto& quad = list.Vertices();
    if (quad.empty()) return glm::ivec3(0);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre however the bone is
    // turned. Corners 0 and 1 span the width.
    const Vec2 center = (quad[0].position + quad[2].position) / 2.f;
    return glm::round(Vec3(center, glm::distance(quad[0].position, quad[1].position)));
  }

  Ref<SkeletonGraphic> skeleton;
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAndHigherTracksAddTheirs) {
  skeleton->SetAnimation(0, "raise", false);
  Step(90);
  // The animation lasts 60 frames and keeps its last pose after that. At 90 degrees the hand's 100
  // units point straight up.
  EXPECT_EQ(Hand(), glm::ivec3(0, 100, 10));
  skeleton->SetAnimation(1, "reach", true);
  skeleton->Current(0)->time = 0.5f;
  skeleton->SetScale({-1, 1});
  // Halfway, the arm is at 45 degrees and track 1 puts the hand 200 units out: 200 * 0.707 is 141
  // both ways. The scale mirrors x only.
  EXPECT_EQ(Hand(), glm::ivec3(-141, 141, 10));
}

TEST_F(SkeletonTest, ASkinReplacesOnlyWhatItHas) {
  EXPECT_TRUE(skeleton->SetSkin("glove"));
  EXPECT_FALSE(skeleton->SetSkin("mitten"));
  // The width is still that of the glove, so the refused skin changed nothing.
  EXPECT_EQ(Hand().z, 30);
  skeleton->SetAnimation(0, "open", false);
  // The glove has no palm, so the small one of the default skin is drawn.
  EXPECT_EQ(Hand().z, 10);
  Step(40);
  EXPECT_EQ(Hand().z, 0);
}

TEST_F(SkeletonTest, QueuedAnimationsStartAndCompleteInTurn) {
  std::vector<std::string> notes;
  int frame = 0;
  skeleton->onStart.Add(Unowned([&](std::string name) { notes.push_back(name + " from " + std::to_string(frame)); }));
  skeleton->onComplete.Add(Unowned([&](std::string name) { notes.push_back(name + " to " + std::to_string(frame)); }));
  skeleton->SetAnimation(0, "raise", false);
  skeleton->AddAnimation(0, "rest", true, 0.5f);
  for (frame = 1; frame <= 160; ++frame) Step();
  // Raise completes at frame 60, and the delay of 0.5 s puts the start of rest at 90. Rest loops
  // every 30 frames and completes each round; the next would be at 180, after the last step.
  EXPECT_THAT(notes, ElementsAre("raise from 0", "raise to 60", "rest from 90", "rest to 120", "rest to 150"));
}

TEST_F(SkeletonTest, FadesFromOneAnimationToTheNext) {
  skeleton->Data()->SetMix("reach", "rest", 1);
  skeleton->SetAnimation(0, "reach", true);
  Step();
  skeleton->SetAnimation(0, "rest", true);
  Step(15);
  // 15 of the 60 frames of the fade have passed, so three quarters of the offset is left: 100 +
  // 75.
  EXPECT_EQ(Hand().x, 175);
  Step(50);
  EXPECT_EQ(Hand().x, 100);
}

TEST_F(SkeletonTest, ErrorsNameTheirCause) {
  assets.Write("Bad.skeleton.json", R"({"slots": [{"name": "lid", "bone": "hinge"}]})");
  // The slot names a bone that is not in the file, and this is found on loading, before anything
  // is drawn.
  EXPECT_THAT(ErrorOf([] { Resources::Load<SkeletonData>("Bad"); }),
              AllOf(HasSubstr("Bad.skeleton"), HasSubstr("hinge")));
  EXPECT_THAT(ErrorOf([&] { skeleton->SetAnimation(0, "wave", true); }), HasSubstr("wave"));
}

}  // namespace
}  // namespace shelvora
