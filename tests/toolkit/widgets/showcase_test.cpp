/*
 * Loads the showcase layout under a canvas and checks the widgets in it by name: a filtered input
 * field, line meshes and mesh effects. Each test gets a fresh tree, since `root` is built with the
 * fixture once the engine base is ready. Where a test changes a line, it marks it dirty before
 * reading the mesh again.
 */
#include "engine/device/input.h"
#include "engine/ui/input/input_field.h"
#include "support/engine/engine_test.h"
#include "toolkit/effects/ui_line_renderer.h"

namespace shelvora {
namespace {

class Showcase : public EngineTest {
 protected:
  template <class T>
  Ref<T> Part(const std::string& name) {
    // The name is a path below the showcase node, which must exist, as the result of Find is used
    // unchecked.
    return root->Find("Showcase/" + name)->GetComponent<T>();
  }

  Ref<Node> root = Spawn(R"({"size": [720, 1280], "Canvas": {}, "CanvasScaler": {},
      "children": [{"name": "Showcase", "include": "Toolkit/Showcase"}]})");
};

TEST_F(Showcase, TheFieldFiltersTypingAndTheLabelShowsItsValue) {
  const Ref<InputField> field = Part<InputField>("Field");
  field->BeginEdit();
  Input::QueueTyped(" a😀✅b好好好");
  Step();
  // The space and both emoji are filtered out, and the third 好 is over the field's limit.
  EXPECT_EQ(field->Content(), "ab好好");
  EXPECT_EQ(field->TextComponent()->Content(), "ab好好");
  EXPECT_EQ(Part<Text>("Bound")->Content(), "0 stars");
}

TEST_F(Showcase, LinesJoinTheirCornersAsAsked) {
  const Ref<UILineRenderer> line = Part<UILineRenderer>("None");
  line->ClearPoints();
  for (const Vec2 point : {Vec2(0, 0), Vec2(100, 0), Vec2(100, 100)}) line->AddVector2Point(point);
  line->SetLineWidth(2);
  const struct {
    JoinType join;
    // A width of 2 puts the edges 1 to each side of the path. None gives two separate quads, and
    // Miter moves their shared corners to (99, 1) and (101, -1), where the edges meet. Bevel adds
    // a triangle at the corner, written as a quad whose first point is repeated.
    std::vector<Vec2> corners;
  } cases[] = {{JoinType::None, {{0, -1}, {0, 1}, {100, 1}, {100, -1}, {101, 0}, {99, 0}, {99, 100}, {101, 100}}},
               {JoinType::Miter, {{0, -1}, {0, 1}, {99, 1}, {101, -1}, {101, -1}, {99, 1}, {99, 100}, {101, 100}}},
               {JoinType::Bevel,
                {{99, 1},
                 {100, -1},
                 {101, 0},
                 {99, 1},
                 {0, -1},
                 {0, 1},
                 {99, 1},
                 {100, -1},
                 {101, 0},
                 {99, 1},
                 {99, 100},
                 {101, 100}}}};
  for (const auto& [join, corners] : cases) {
    line->SetLineJoin(join);
    line->MarkDirty();
    std::vector<Vec2> built;
    // Rounded, so that tiny float errors do not break the exact comparison.
    for (const FlatVertex& vertex : line->CurrentMesh().vertices) built.push_back(glm::round(Vec2(vertex.position)));
    EXPECT_EQ(built, corners) << EnumName(join);
  }
}

TEST_F(Showcase, ALineEndsWithACapAtItsTargetWhileThatExists) {
  const Ref<UILineRenderer> line = Part<UILineRenderer>("Striped");
  const auto tip = [&] { return line->CurrentMesh().vertices.back().position; };
  // The target is at (280, -40); the last vertex lies 12 further along and 12 to the side.
  EXPECT_LT(glm::distance(tip(), Vec3(280 + 12, -40 - 12, 0)), 0.01f);
  root->Find("Showcase/Pin")->Destroy();
  Step();
  line->MarkDirty();
  // With the target gone the line falls back to a much shorter end.
  EXPECT_LT(tip().x, 80);
}

TEST_F(Showcase, MeshEffectsColourAndBendTheirGraphics) {
  const std::vector<FlatVertex>& sunset = Part<Graphic>("Sunset")->CurrentMesh().vertices;
  EXPECT_EQ(sunset.at(0).color, ParseColor("#FFCF3F"));
  EXPECT_EQ(sunset.at(1).color, ParseColor("#FF8DB8"));

  const std::vector<FlatVertex>& arc = Part<Graphic>("Arc")->CurrentMesh().vertices;
  EXPECT_EQ(arc.at(1).color, ParseColor("#FF9F3D"));
  EXPECT_EQ(arc.at(3).color, ParseColor("#FF6B5E"));
  // Vertices 0 and 2 are opposite corners of the first glyph's quad, so their mean is its centre.
  // Bent text keeps that centre on a circle of radius 230, left of the middle for the first
  // letter.
  const Vec3 firstGlyph = (arc[0].position + arc[2].position) / 2.f;
  EXPECT_NEAR(glm::length(firstGlyph), 230, 0.01);
  EXPECT_LT(firstGlyph.x, 0);
}

}  // namespace
}  // namespace shelvora
