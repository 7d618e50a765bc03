/*
 * Checks that fades of two components on one node run as separate tweens: killing by the node
 * stops neither, killing by the group freezes only the group's, and the graphic's runs on to zero.
 */
#include "engine/tween/ui_tweens.h"

#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using UiTweensTest = EngineTest;

TEST_F(UiTweensTest, FadesEachComponentAsItsOwnTarget) {
  const Ref<Node> node = Spawn(R"({"name": "Card", "size": [9, 9], "CanvasGroup": {}, "Image": {"color": "#FF0000"}})");
  const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
  const Ref<Graphic> graphic = node->GetComponent<Graphic>();
  Tweens::Fade(group, 0, 1);
  Tweens::Fade(graphic, 0, 1);
  Step(30);
  Tweens::Kill(node);
  Tweens::Kill(group);
  Step(30);
  EXPECT_NEAR(group->Alpha(), 0.25f, 1e-4f);
  EXPECT_EQ(graphic->GetColor(), (Color{1, 0, 0, 0}));
}

}  // namespace
}  // namespace shelvora
