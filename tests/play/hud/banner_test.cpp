// The banner of the desktop's stand-ins lies over the bottom of a level: nothing of the game may lie under it.
#include <fmt/format.h>

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "level/guides/rotate_guide_mgr.h"
#include "support/play/hud_test.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

constexpr float kFaintestAlpha = 0.01f;

class Banner : public HudTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  Banner() { options.size = GetParam(); }

  /// The host's banner, shown as the desktop shows it.
  static Ref<RectNode> ShowBanner() {
    const Ref<Node> layer = Resources::Load<Template>("Host/CardLayer")->Instantiate(nullptr);
    const Ref<Node> banner = layer->Find("HostCanvas/Banner");
    banner->SetActive(true);
    return banner.As<RectNode>();
  }

  /// The texts and buttons of the game that can be seen, with where they lie on the screen.
  static std::vector<std::pair<std::string, Rect>> ShownTextsAndButtons() {
    std::vector<std::pair<std::string, Rect>> shown;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
      if (canvas->Object()->Name() == "HostCanvas") continue;
      const auto add = [&](const Ref<Node>& node) {
        if (Canvas::StateOf(*node).alpha >= kFaintestAlpha)
          shown.emplace_back(node->Path(), ScreenRect(*node.As<RectNode>()));
      };
      for (const Ref<Text>& text : canvas->Object()->GetComponentsInChildren<Text>()) {
        if (text->Enabled() && !text->Content().empty() && text->Alpha() >= kFaintestAlpha) add(text->Object());
      }
      for (const Ref<MButton>& button : canvas->Object()->GetComponentsInChildren<MButton>()) add(button->Object());
    }
    return shown;
  }
};

TEST_P(Banner, CoversNoTextOrButtonOfALevelNorTheRotationHint) {
  EnterAtRest();
  ASSERT_FALSE(Calls("showBanner").empty());
  RotateGuideMgr::Instance()->SetStatus(true);
  StepSeconds(3.5f);
  ASSERT_TRUE(Hud("Guides/RotateGuide/RotateHint").IsActiveInScene());

  const Ref<RectNode> banner = ShowBanner();
  Step();
  const float top = ScreenRect(*banner).Max().y;
  EXPECT_GT(top, 0);
  const auto shown = ShownTextsAndButtons();
  ASSERT_TRUE(std::ranges::any_of(shown, [](const auto& item) { return item.first.ends_with("RotateHint/Label"); }));
  for (const auto& [path, rect] : shown) {
    const bool isOnScreen = rect.Max().x > 0 && rect.min.x < GetParam().x && rect.Max().y > 0;
    if (isOnScreen) {
      EXPECT_GE(rect.min.y, top) << path;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Banner,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(432, 960), glm::ivec2(540, 720)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace shelvora
