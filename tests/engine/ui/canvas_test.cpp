/*
 * Tests how a canvas sizes itself to the screen, turns its tree into vertices and batches and
 * finds the node under a touch, and then which meshes its images build. Nodes are written as JSON
 * and added to the fixture's main canvas. Draw and touch results are in pixels, two canvas units
 * each on the fixture's screen, while the image tests read meshes in the node's own units.
 */
#include <set>

#include "engine/ui/image.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/mesh_effect.h"
#include "ui_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

using Canvases = UiTest;

TEST_F(Canvases, FillTheViewAndAreNeverSmallerThanTheReference) {
  EXPECT_THAT(canvas->Size(), IsAt(720, 1280)) << "before any frame";
  const Ref<Camera> camera = stage->GetComponentInChildren<Camera>();
  // The smaller ratio to the 720 by 1280 reference sets the scale, so neither side falls below it.
  // 1080/720 is 1.5 and 2400/1280 is 1.875, so 1.5 wins and the height becomes 2400/1.5 = 1600.
  const struct { Vec2 screen, size; } cases[] = {{{1080, 2400}, {720, 1600}}, {{480, 640}, {960, 1280}}};
  for (const auto& [screen, size] : cases) {
    Screen::Set(screen, 96);
    Step();
    EXPECT_THAT(canvas->Size(), IsAt(size.x, size.y));
    EXPECT_THAT(camera->WorldToScreen(canvas->LocalToWorld({size / 2.f, 0})), IsAt(screen.x, screen.y));
    EXPECT_THAT(ScreenRect(*canvas).min, IsAt(0, 0));
  }
}

TEST_F(Canvases, DrawInTreeOrderWithWhatGroupsAndMasksLeave) {
  Add(R"({"size": [200, 200], "CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#FF0000"}, "children": [
      {"name": "Off", "active": false, "Image": {}},
      {"name": "Faded", "CanvasGroup": {"alpha": 0}, "children": [{"name": "Inside", "size": 9, "Image": {}}]},
      {"name": "Outer", "size": [100, 100], "Mask": {}, "CanvasGroup": {"alpha": 0.5}, "children": [
        {"name": "Inner", "size": [100, 100], "position": [60, 0], "Mask": {}, "Image": {"color": "#0000FF"}}]}]})");
  const DrawList list = Drawn();

  // Four vertices each for the root and Inner: Off is inactive, Inside is under a group of alpha 0
  // and Outer has no graphic. Inner's alpha is the product of both groups, 0.5 * 0.5.
  ASSERT_EQ(list.Vertices().size(), 8u);
  EXPECT_EQ(list.Vertices()[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(list.Vertices()[4].color, (Color{0, 0, 1, 0.25f}));
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_FALSE(list.Batches()[0].paint.clip);
  // Inner's own mask clips its image too: Outer spans x -50 to 50 and Inner 10 to 110, which
  // leaves 10 to 50. In pixels the clip starts at 180 + 5 and 320 - 25.
  EXPECT_THAT(list.Batches()[1].paint.clip.value().min, IsAt(185, 295));
  EXPECT_THAT(list.Batches()[1].paint.clip.value().size, IsAt(20, 50));
}

TEST_F(Canvases, ATouchHitsTheTopmostTarget) {
  assets.Write("Half.svg", R"(<svg width="10" height="10"><rect width="10" height="5"/></svg>)");
  const Ref<Node> back = Add(R"({"anchor": "stretch", "Image": {}})");
  // The probe is at y 20. Scaled by 0.3, a node of 100 reaches only 15. The SVG is opaque in its
  // upper half, which a half turn moves away. The collider ends at y 10 and its padding carries it
  // to 25; the mask also ends at 10 and cuts its larger child there.
  const struct {
    const char* over;
    bool blocks;
  } cases[] = {{R"("Image": {"color": "#00000000"})", true},
               {R"("Image": {}, "CanvasGroup": {"alpha": 0})", true},
               {R"("Image": {}, "CanvasGroup": {"blocksRaycasts": false})", false},
               {R"("Image": {"raycastTarget": false})", false},
               {R"("Image": {"enabled": false})", false},
               {R"("Image": {}, "scale": 0)", false},
               {R"("Image": {}, "scale": 0.3)", false},
               {R"("Text": {"text": "MMMM"})", false},
               {R"("Image": {"sprite": "Half", "alphaHitThreshold": 0.5})", true},
               {R"("Image": {"sprite": "Half", "alphaHitThreshold": 0.5}, "rotation": [0, 0, 180])", false},
               {R"("Collider2D": {"padding": 15}, "position": [0, -40])", true},
               {R"("Mask": {}, "position": [0, -40], "children": [{"name": "Big", "size": 400, "Image": {}}])", false}};
  for (const auto& [over, blocks] : cases) {
    const Ref<Node> node = Add(std::string(R"({"size": 100, )") + over + "}");
    EXPECT_EQ(Pointer::Raycast(PixelAt({0, 20})), blocks ? node : back) << over;
    // Left active, this node could cover the next case.
    node->SetActive(false);
  }

  const Ref<Node> front = Spawn(R"({"size": 100, "Image": {}})", stage->Find("Front"));
  EXPECT_EQ(Pointer::Raycast(PixelAt({0, 0})), front);
  const Ref<Node> lifted = Add(R"({"size": 100, "Canvas": {"sortingOrder": 2}, "Image": {}})");
  EXPECT_EQ(Pointer::Raycast(PixelAt({0, 0})), lifted);
  EXPECT_EQ(Drawn().Vertices().size(), 4u) << "a canvas inside is drawn in its own turn only";
}

struct Images : UiTest {
  Images() { assets.Write("Pill.svg", R"(<svg width="60" height="20" data-border="10 0 10 0"></svg>)"); }

  /// The distinct x of the vertices of an image of Pill, from its centre.
  std::set<float> Columns(const std::string& size, const std::string& fields) {
    const Ref<Node> node = Add(R"({"size": )" + size + R"(, "Image": {"sprite": "Pill")" + fields + "}}");
    std::set<float> columns;
    for (const FlatVertex& vertex : node->GetComponent<Image>()->CurrentMesh().vertices) {
      columns.insert(std::round(vertex.position.x));
    }
    return columns;
  }
};

TEST_F(Images, SlicesKeepTheirEnds) {
  EXPECT_THAT(Columns("[200, 20]", ""), ElementsAre(-100, -90, 90, 100));
  // Twice the sprite's height doubles the ends from 10 to 20, and a width of 8 leaves 4 for each.
  // A quarter fill narrows the whole bar to 50 and keeps both ends instead of cutting one off.
  EXPECT_THAT(Columns("[200, 40]", ""), ElementsAre(-100, -80, 80, 100));
  EXPECT_THAT(Columns("[8, 20]", ""), ElementsAre(-4, 0, 4));
  EXPECT_THAT(Columns("[200, 20]", R"(, "preserveAspect": true)"), ElementsAre(-30, 30));
  const std::string bar = R"(, "fillMethod": "Horizontal", "fillAmount": )";
  EXPECT_THAT(Columns("[200, 20]", bar + "0.25"), ElementsAre(-100, -90, -60, -50));
  EXPECT_THAT(Columns("[200, 20]", bar + R"(0.25, "fillReversed": true)"), ElementsAre(50, 60, 90, 100));
  EXPECT_THAT(Columns("[200, 20]", bar + "0"), ElementsAre());
}

TEST_F(Images, ARadialFillRunsClockwiseFromTheTop) {
  const auto image = Add(R"({"size": 100, "Image": {"fillMethod": "Radial"}})")->GetComponent<Image>();
  // 0.375 of a turn is 135 degrees, which ends at the lower right corner.
  image->SetFillAmount(0.375f);
  EXPECT_THAT(image->CurrentMesh().vertices[1].position, IsAt(0, 50));
  EXPECT_THAT(image->CurrentMesh().vertices.back().position, IsAt(50, -50));
}

TEST_F(Images, TheMeshFollowsItsRectangleAndItsEffects) {
  const Ref<RectNode> node = Add(R"({"size": 100, "Image": {"color": "#FFFFFF80"},
      "Shadow": {"effectColor": "#FF0000", "effectDistance": [2, -4]}})");
  const Ref<Image> image = node->GetComponent<Image>();
  // The shadow's two triangles come before the image's, so it is drawn beneath. Its corner is at
  // -50 + 2 and 50 - 4.
  ASSERT_EQ(image->CurrentMesh().TriangleStream().size(), 12u);
  EXPECT_THAT(image->CurrentMesh().TriangleStream()[0].position, IsAt(-48, 46));
  EXPECT_EQ(image->CurrentMesh().TriangleStream()[0].color, (Color{1, 0, 0, image->Alpha()}));
  EXPECT_THAT(image->CurrentMesh().TriangleStream()[6].position, IsAt(-50, 50));

  node->GetComponent<Shadow>()->SetEnabled(false);
  EXPECT_EQ(image->CurrentMesh().vertices.size(), 4u);
  node->SetSize({20, 40});
  EXPECT_THAT(image->CurrentMesh().vertices[0].position, IsAt(-10, 20));
}

}  // namespace
}  // namespace shelvora
