/*
 * Steps the engine through counters, delayed calls, curves and show animations, and reads the
 * values at chosen moments. Because the engine's time is stepped, halfway through a tween is an
 * exact place to check.
 */
#include "support/engine/engine_test.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/tween/bezier_tween.h"
#include "toolkit/tween/fill_number.h"
#include "toolkit/tween/tween_extend.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

using TweenHelpers = EngineTest;

TEST_F(TweenHelpers, CountersDeliverEachWholeNumberOnce) {
  std::vector<int> delivered;
  const Ref<MText> text = Spawn(R"({"size": 100, "MText": {}})")->GetComponent<MText>();
  TweenExtend::TweenCounter(0, 3, 1, Unowned([&](int value) { delivered.push_back(value); }));
  TweenExtend::TweenCounter(text, 0, 10, 2, [](int value) { return Format("x{0}", value); });
  StepSeconds(1);
  EXPECT_EQ(delivered, (std::vector{0, 1, 2, 3}));
  // One second of two, so half of 10.
  EXPECT_EQ(text->Content(), "x5");
}

TEST_F(TweenHelpers, KillingATargetCancelsItsCallsButNotItsBezierMove) {
  const Ref<Node> node = Scene::Create("Star");
  std::string heard;
  TweenExtend::DelayCall(node, 0, Unowned([&] { heard += "bound"; }));
  TweenExtend::DelayCall(0, Unowned([&] { heard += "free"; }));
  BezierTween::TweenLocalBezier(node, 1, {0, 0, 0}, {0, 8, 0}, {4, 8, 0}, {4, 0, 0}).SetEase(Ease::Linear);
  // Removes what is bound to the node: the first delayed call goes, while the unbound one and the
  // curve carry on. Even a delay of 0 waits for a step, so nothing is heard yet.
  Tweens::Kill(node);
  EXPECT_EQ(heard, "");
  StepSeconds(0.5f);
  EXPECT_EQ(heard, "free");
  // At t = 0.5 the weights are 1, 3, 3 and 1 eighths: x is (3 * 4 + 4) / 8 = 2 and y is (3 * 8 + 3
  // * 8) / 8 = 6.
  EXPECT_LT(glm::distance(node->LocalPosition(), Vec3(2, 6, 0)), 1e-3);
}

TEST_F(TweenHelpers, ComponentsAnimateAgainEachTimeTheyAreShown) {
  const Ref<Node> node = Spawn(R"({"size": 10, "position": [0, 7], "TweenScale": {}, "TweenRotate": {},
      "TweenJump": {"nNumber": 1, "fDuration": 0.7}})");
  // The second round shows that hiding left nothing behind that would shift the start.
  for (int showing = 0; showing < 2; ++showing) {
    node->SetActive(true);
    StepSeconds(0.35f);
    EXPECT_NEAR(node->LocalScale().x, 1.1f, 1e-4);
    // Half of the 0.7 s jump is its peak, 30 above the starting 7.
    EXPECT_NEAR(node->LocalPosition().y, 37, 0.1);
    const float angle = node->LocalEulerAngles().z;
    StepSeconds(0.25f);
    EXPECT_NEAR(angle - node->LocalEulerAngles().z, 30, 0.1) << showing;
    node->SetActive(false);
    // Hiding puts the node back at once, without a step, and ends its tweens.
    EXPECT_EQ(node->LocalPosition().y, 7);
    EXPECT_EQ(Tweens::Count(), 0);
  }
}

TEST_F(TweenHelpers, AFillNumberWorksOffItsSegments) {
  const Ref<FillNumber> number = Scene::Create("Score")->AddComponent<FillNumber>();
  float value = 0;
  std::vector<float> ends;
  number->OnValueChanged().Add(Unowned([&](float now) { value = now; }));
  number->OnFadeEnded.Add(Unowned([&] { ends.push_back(value); }));
  number->InitFadeList(std::vector<FadeNumberModel>{{0, 100, 1}, {100, 50, 0.5f}});
  StepSeconds(2);
  // Each entry is the latest value when a segment ends, so the value must be reported before the
  // end is; the segments take 1 + 0.5 s of the 2.
  EXPECT_EQ(ends, (std::vector<float>{100, 50}));
}

}  // namespace
}  // namespace shelvora
