/*
 * Plays short clips through two kinds of animation control and compares the notices, gathered in
 * order in `heard`, with one expected line. Stepping the engine's time drives the clips, so the
 * steps have to outlast them: two clips of 0.2 s fit in 0.6 s.
 */
#include "toolkit/animation/animation_control.h"

#include "support/engine/engine_test.h"
#include "toolkit/animation/skeleton_ui_control.h"

namespace shelvora {
namespace {

class AnimationControls : public EngineTest {
 protected:
  AnimationControl::Listener Note(const char* what) {
    return Unowned([this, what](const std::string& name) { heard += what + name + " "; });
  }

  std::string heard;
};

TEST_F(AnimationControls, QueuedClipsPlayInOrderWithOneNoticeEach) {
  assets.Write("A.clip.json", R"({"length": 0.2, "marks": [{"time": 0.1, "call": "OnEventFrame", "text": "tap"}]})");
  assets.Write("B.clip.json", R"({"length": 0.2})");
  const Ref<Node> node = Spawn(R"({"ClipPlayer": {"states": [{"clip": "A"}, {"clip": "B"}]}, "AnimationControl": {}})");
  const Ref<AnimationControl> control = Scene::Clone(*node)->GetComponent<AnimationControl>();
  // Makes the control go once its queue has run out, which the last check sees as the reference
  // turning false.
  control->bDestroy = true;
  control->SetEventStart(Note("start:"));
  control->SetEventFrame(Note("frame:"));
  control->SetEventComplete(Note("complete:"));
  control->Play("A", Note("finish:")).Add("B");
  StepSeconds(0.6f);
  // `A` raises its own finish callback but no complete notice, as `B` is still queued.
  EXPECT_EQ(heard, "start:A frame:tap finish:A start:B complete:B ");
  EXPECT_FALSE(control);
}

TEST_F(AnimationControls, ASkeletonsOnceCallbackCanStartTheNextAnimation) {
  assets.Write("Toys/Box.skeleton.json", R"({"animations": {"drop": {"length": 0.2}, "open": {"length": 0.2}}})");
  EXPECT_FALSE(SkeletonUIControl::Create("Toys/Missing"));
  const Ref<SkeletonUIControl> box = SkeletonUIControl::Create("Toys/Box");
  box->SetEventComplete(Note("complete:"));
  // The callback plays `open` on the same control as `drop` ends, yet the notice for `drop` must
  // still carry the old name.
  box->Play("drop", Unowned([&] { box->Play("open", Note("once:")); }));
  EXPECT_EQ(box->PlayName(), "drop");
  StepSeconds(0.6f);
  EXPECT_EQ(heard, "complete:drop once:open complete:open ");
}

}  // namespace
}  // namespace shelvora
