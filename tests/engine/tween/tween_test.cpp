/*
 * Checks timing, order, values and removal of tweens. Each test starts tweens on one node,
 * advances the engine by frames of a sixtieth of a second or by one long frame, and then looks at
 * the node or at the notes that callbacks left. Expected numbers follow from the frame count and
 * the ease, which slows down towards the end unless a test chooses another.
 */
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public EngineTest {
 protected:
  // Makes a callback that adds the text to the notes when it runs. The text is captured by value
  // because that happens long after this call.
  Action Note(std::string what) {
    return Unowned([this, what] { notes.push_back(what); });
  }
  float X() const { return node->LocalPosition().x; }

  Ref<Node> node = Scene::Create("Node");
  std::vector<std::string> notes;
};

TEST(Eases, RunFromZeroToOneWithoutJumps) {
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    // Runs a little past both ends to catch a jump where the curve meets times outside 0 to 1. A
    // step of 0.001 may change the value by 0.05 at most.
    for (float t = -0.01f; t < 1.01f; t += 0.001f) {
      ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.05f) << EnumName(Ease(ease)) << " at " << t;
    }
  }
}

TEST_F(TweenTest, EndsOnTheExactFrame) {
  // Frames are seconds times 60, but a length of 0 still takes one frame. The long case shows that
  // rounding does not add up to a frame too many or too few.
  const std::pair<float, int> cases[] = {{0, 1}, {0.1f, 6}, {0.15f, 9}, {0.3f, 18}, {0.8f, 48}, {60, 3600}};
  for (const auto& [seconds, frames] : cases) {
    const Tween tween = Tweens::Wait(seconds);
    Step(frames - 1);
    EXPECT_TRUE(tween.IsActive()) << seconds;
    Step();
    EXPECT_FALSE(tween.IsActive()) << seconds;
  }
}

TEST_F(TweenTest, ReadsItsStartValueAfterTheDelayAndEasesOut) {
  Tweens::LocalMoveX(node, 20, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("complete"));
  // The delay lasts 30 frames, so after 29 the start value has not been read yet and the move to
  // 10 below counts.
  Step(29);
  EXPECT_TRUE(notes.empty());
  node->SetLocalPosition({10, 3, 0});
  Step(31);
  // 30 frames into the motion half the time has passed. Easing out makes that 1 - 0.5 * 0.5 = 0.75
  // of the way from 10 to 20.
  EXPECT_NEAR(X(), 17.5f, 1e-3f);
  Step(30);
  EXPECT_EQ(node->LocalPosition(), Vec3(20, 3, 0));
  EXPECT_THAT(notes, ElementsAre("start", "complete"));
}

TEST_F(TweenTest, OneMadeDuringTheStepWaitsForTheNext) {
  // The empty sequence completes in the first step, and the tween made in its callback must not
  // run in that same step.
  Tweens::NewSequence().OnComplete(Unowned([&] { Tweens::Wait(0).OnComplete(Note("second")); }));
  Step();
  EXPECT_TRUE(notes.empty());
  Step();
  EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderEvenInOneLongFrame) {
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveX(node, 10, 1).OnComplete(Note("moved")))
      .Join(Tweens::Scale(node, 2, 2))
      .AppendCallback(Note("between"))
      .Append(Tweens::LocalMoveX(node, 0, 1).SetEase(Ease::Linear))
      .OnComplete(Note("complete"));
  // Parts belong to their sequence and are not counted on their own.
  EXPECT_EQ(Tweens::Count(), 1);
  // The joined scale lasts 2 seconds, so the second move begins at 2, is a quarter done at 2.25,
  // and has come from 10 to 7.5.
  engine->Frame(2.25f);
  EXPECT_FLOAT_EQ(X(), 7.5f);
  EXPECT_EQ(node->LocalScale(), Vec3(2));
  engine->Frame(1);
  EXPECT_THAT(notes, ElementsAre("moved", "between", "complete"));
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, EaseOfASequenceBendsItsIntervalsToo) {
  Tweens::NewSequence()
      .AppendInterval(1)
      .Append(Tweens::LocalMoveX(node, 1, 1).SetEase(Ease::Linear))
      .SetEase(Ease::OutQuad);
  // Halfway through the 2 seconds the ease stands at 0.75, which is 1.5 seconds into the parts:
  // the interval is over and the move half done.
  Step(60);
  EXPECT_NEAR(X(), 0.5f, 1e-3f);
}

TEST_F(TweenTest, LoopsAndRestartsFromTheFirstStartValue) {
  const Tween sequence = Tweens::NewSequence()
                             .Append(Tweens::LocalMoveX(node, 10, 1).SetEase(Ease::Linear))
                             .AppendCallback(Note("lap"))
                             .SetLoops(2)
                             .SetAutoKill(false);
  Step(90);
  sequence.Pause();
  Step(90);
  // The second lap began at 0 again and is half done, and the pause added nothing.
  EXPECT_NEAR(X(), 5, 1e-3f);
  sequence.Play();
  Step(90);
  EXPECT_THAT(notes, ElementsAre("lap", "lap"));
  EXPECT_FALSE(sequence.IsPlaying());
  sequence.Restart();
  Step(6);
  // A tenth of a second after the restart x is 1, so it began at 0 and not at the 10 where the
  // node stood.
  EXPECT_NEAR(X(), 1, 1e-3f);
}

TEST_F(TweenTest, KillsOnlyByItsOwnTargetOrId) {
  const Tween byTarget = Tweens::Scale(node, 2, 1).OnComplete(Note("complete"));
  const Tween byId = Tweens::Wait(1).SetId("flight");
  const Tween unbound = Tweens::Wait(1);
  // Neither a null target nor an empty id may match the tween that has no target and no id.
  Tweens::Kill(Ref<Node>());
  Tweens::Kill("");
  // Scale has made the node its target without being told.
  Tweens::Kill(node);
  EXPECT_FALSE(byTarget.IsActive());
  EXPECT_TRUE(byId.IsActive());
  Tweens::Kill("flight");
  EXPECT_FALSE(byId.IsActive());
  EXPECT_TRUE(unbound.IsActive());
  Step(60);
  // A killed tween does not report completion.
  EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, KillingFromACallbackStopsAtOnce) {
  Tweens::NewSequence()
      .AppendCallback(Unowned([&] { Tweens::Kill(node); }))
      .AppendCallback(Note("later part"))
      .SetTarget(node)
      .OnComplete(Note("complete"));
  Tweens::Wait(0).SetTarget(node).OnComplete(Note("later tween"));
  Step(2);
  EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, IsDroppedWithItsTargetOrItsObject) {
  const Owner other;
  Tweens::Wait(1).SetTarget(node).OnComplete(Note("target"));
  // The target is replaced, but the tween still moves the node and so ends with it.
  Tweens::Move(node, Vec3(1), 1).SetTarget(&other).OnComplete(Note("object"));
  // Would run forever if its bound node did not end it, and the count below would stay at 1.
  Tweens::Value(0, 1, 1, Bind(node, [](float) {})).SetLoops(kLoopForever);
  // Only the part is lost with the node. The sequence has no target of its own and still
  // completes.
  Tweens::NewSequence().Append(Tweens::Scale(node, 2, 1)).OnComplete(Note("sequence"));
  node->Destroy();
  Step(60);
  EXPECT_THAT(notes, ElementsAre("sequence"));
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, AnErrorStopsAtItsCallback) {
  // The error ends only the callback: this tween goes on to complete, and so does the next one.
  Tweens::Wait(0).OnStart([] { throw std::runtime_error("broken"); }).OnComplete(Note("first"));
  Tweens::Wait(0).OnComplete(Note("second"));
  Step();
  EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("broken")));
  EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(TweenTest, OverlappingAdditiveTweensLeaveNoTrace) {
  const ShakeSettings shake{.strength = {0.2f, 0.2f, 0}, .vibrations = 20, .fadeOut = false};
  Tweens::ScaleBy(node, Vec3(0.1f), 0.2f);
  Tweens::Shake(node, 0.3f, shake);
  Step(3);
  EXPECT_GT(node->LocalScale().x, 1.02f);
  EXPECT_NEAR(glm::length(node->LocalPosition()), 0.2f, 1e-3f);
  // Starts while the first pair still runs. Each tween adds only its own change, so the 0.1 and
  // -0.1 cancel out and both shakes return to zero.
  Tweens::ScaleBy(node, Vec3(-0.1f), 0.2f);
  Tweens::Shake(node, 0.3f, shake);
  // The last shake lasts 18 frames, so everything is over by now.
  Step(18);
  EXPECT_NEAR(node->LocalScale().x, 1, 1e-5f);
  EXPECT_NEAR(glm::length(node->LocalPosition()), 0, 1e-5f);
}

TEST_F(TweenTest, RotatesTheShortWayUnlessToldOtherwise) {
  Tweens::LocalRotate(node, {0, 0, -360}, 1, Turn::Beyond360).SetEase(Ease::Linear);
  Step(15);
  // A quarter of the full turn backwards is -90, which reads as 270.
  EXPECT_NEAR(node->LocalEulerAngles().z, 270, 0.01f);
  Tweens::Kill(node);
  Tweens::LocalRotate(node, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Step(30);
  // The short way from 270 to 10 is 100 degrees forwards, half of which gives 320. The long way
  // round would stand at 140.
  EXPECT_NEAR(node->LocalEulerAngles().z, 320, 0.01f);
}

}  // namespace
}  // namespace shelvora
