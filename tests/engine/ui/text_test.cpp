/*
 * Tests the way from a string to glyph quads: line breaks, fitting to a rectangle, alignment,
 * tags, fallback faces, effects and the glyph atlas. Each visible glyph is four vertices, in text
 * order, so vertices 4 to 7 belong to the second quad and a space adds none. Most checks read the
 * mesh or the shown content right after a change, without stepping a frame.
 */
#include "engine/ui/text/text.h"

#include "ui_test.h"

namespace shelvora {
namespace {

using testing::AllOf;
using testing::ElementsAreArray;
using testing::HasSubstr;

struct Texts : UiTest {
  Ref<Text> AddText(const std::string& size, const std::string& fields) {
    return Add(R"({"size": )" + size + R"(, "Text": {)" + fields + "}}")->GetComponent<Text>();
  }

  static Rect BoundsOf(const UiMesh& mesh) {
    // Starts inside out so that the first vertex sets both corners; a mesh without vertices gives
    // a negative size.
    Vec2 min(1e9f), max(-1e9f);
    for (const FlatVertex& vertex : mesh.vertices) {
      min = glm::min(min, Vec2(vertex.position));
      max = glm::max(max, Vec2(vertex.position));
    }
    return {min, max - min};
  }
};

TEST_F(Texts, LinesBreakWhereTheLanguageAllows) {
  // The lengths count characters, including the space or newline that ends a line. Three Chinese
  // characters fit in 3.1. The full stop may not start a line, so it takes the character before it
  // along, and the opening bracket may not end one, so it moves down.
  const struct {
    const char* text;
    std::vector<std::size_t> lengths;
  } cases[] = {{"one two six", {4, 4, 3}},    {"a\n\nb", {2, 1, 1}},  {"far-off", {4, 3}},
               {"一二三四五六七", {3, 3, 1}}, {"一二三。四", {2, 3}}, {"一二（三）", {2, 3}}};
  const Asset<Font> font = Font::Default();
  for (const auto& [text, expected] : cases) {
    const TextLines broken = ShapedText(*font, PlainText(text)).BreakLines(3.1f);
    std::vector<std::size_t> lengths;
    for (const TextLines::Line& line : broken.lines) lengths.push_back(line.end - line.begin);
    EXPECT_THAT(lengths, ElementsAreArray(expected)) << text;
    EXPECT_FALSE(broken.splitsWord) << text;
  }
}

TEST_F(Texts, ShrinksBeforeItSplitsAWordAndSaysWhenItCannotFit) {
  const Ref<Text> text = AddText("[200, 200]", R"("text": "Einstellungen", "fontSize": 60, "minFontSize": 20)");
  EXPECT_EQ(text->LineCount(), 1);
  EXPECT_FALSE(text->Overflows());
  // Shrunk just enough for the word to fill nearly all of the 200.
  EXPECT_NEAR(BoundsOf(text->CurrentMesh()).size.x, 195, 8);

  text->SetContent("OK");
  EXPECT_EQ(text->FittedSize(), 60);
  // Height limits the size as well as width does.
  RectOf(*text).SetSize({200, 30});
  EXPECT_EQ(text->FittedSize(), 30);

  text->SetContent(std::string(40, 'm'));
  // Forty letters do not fit even at the minimum, so the size stops there and the text reports the
  // overflow.
  EXPECT_EQ(text->FittedSize(), 20);
  EXPECT_TRUE(text->Overflows());
}

TEST_F(Texts, AlignsItsGlyphsInTheRectangle) {
  const Ref<Text> text = AddText("[400, 200]", R"("text": "H H", "fontSize": 40)");
  const UiMesh& mesh = text->CurrentMesh();
  ASSERT_EQ(mesh.vertices.size(), 8u);
  EXPECT_EQ(mesh.vertices[0].position.y, mesh.vertices[1].position.y);
  EXPECT_GT(mesh.vertices[1].position.y, mesh.vertices[2].position.y);
  EXPECT_LT(glm::length(BoundsOf(mesh).Center()), 1.5f);

  text->SetAlignment(Alignment::TopRight);
  // The tolerance leaves room for the space between the glyphs and the edge of their line.
  EXPECT_LT(glm::distance(BoundsOf(text->CurrentMesh()).Max(), Vec2(200, 100)), 10);
}

TEST_F(Texts, TagsStyleWhatTheyEncloseAndOtherBracketsStay) {
  const Ref<Text> text =
      AddText("0", R"("text": "a<color=#FF0000><b>b</b></color>c <3 </i><x>", "color": "#00FF0080")");
  // Only known tags in matching pairs are taken out; a lone closing tag, an unknown one and a bare
  // bracket stay as text.
  EXPECT_EQ(text->ShownContent(), "abc <3 </i><x>");
  const std::vector<FlatVertex>& vertices = text->CurrentMesh().vertices;
  // The tag replaces the colour but keeps the text's own alpha.
  EXPECT_EQ(vertices[4].color, (Color{1, 0, 0, text->Alpha()}));
  EXPECT_EQ(vertices[8].color, text->GetColor());
}

TEST_F(Texts, FallsBackToOtherFacesAndNamesWhatNoneHas) {
  const Ref<Text> text = AddText("0", R"("text": "Größe\n关卡 😀")");
  EXPECT_EQ(text->MissingCharacters(), "😀");
  // Neither byte is valid UTF-8: the first never occurs in it and the second starts a sequence
  // that does not follow. Each becomes one replacement character.
  text->SetContent("a\xFF\xE5");
  EXPECT_EQ(text->ShownContent(), "a\uFFFD\uFFFD");
}

TEST_F(Texts, DrawsShadowOutlineAndGlyphsOfAllTextsInOneBatch) {
  AddText("0", R"("text": "I", "outlineWidth": 4, "outlineColor": "#FF0000", "shadowColor": "#0000FF")");
  AddText("0", R"("text": "好", "fontSize": 50)");
  const DrawList list = Drawn();
  const std::vector<FlatVertex>& vertices = list.Vertices();
  // Shadow, outline and glyph make three quads for the first text, and the second adds one. The
  // outline's quad starts 4 further left and up than the glyph's.
  ASSERT_EQ(vertices.size(), 16u);
  EXPECT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(vertices[0].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(vertices[4].color, (Color{1, 0, 0, 1}));
  EXPECT_THAT(canvas->WorldToLocal(vertices[4].position) - canvas->WorldToLocal(vertices[8].position), IsAt(-4, 4));
  // Opposite corners average to the middle of the outline's quad, which is filled and not hollow.
  EXPECT_EQ(list.Batches()[0].paint.texture->AlphaAt((vertices[4].uv + vertices[6].uv) / 2.f), 1);
}

TEST_F(Texts, AFullAtlasLeavesOlderTextsWhole) {
  const Ref<Text> old = AddText("0", R"("text": "I")");
  // The middle of the stem in the atlas, remembered before other glyphs crowd in.
  const Vec2 stem = (old->CurrentMesh().vertices[0].uv + old->CurrentMesh().vertices[2].uv) / 2.f;
  const Ref<Text> growing = AddText("0", R"("text": "ABCDEFGH")");
  // Each size needs eight new large glyphs, until the atlas is full and a new one is started.
  // Every size must still give all eight quads.
  for (int size = 200; size < 230; ++size) {
    growing->SetFontSize(size);
    ASSERT_EQ(growing->CurrentMesh().vertices.size(), 32u);
  }
  EXPECT_NE(growing->MainTexture(), old->MainTexture());
  // The old text keeps its texture and its pixels there, so nothing was drawn over them.
  EXPECT_EQ(old->MainTexture()->AlphaAt(stem), 1);
}

TEST_F(Texts, ABrokenFontIsNamed) {
  assets.Write("Lost.font.json", R"({"faces": [{"file": "Nowhere.ttf"}]})");
  assets.Write("Junk.font.json", R"({"faces": [{"file": "Junk.ttf"}]})");
  assets.Write("Junk.ttf", "junk");
  EXPECT_THAT(ErrorOf([] { Font::Load("Lost"); }), AllOf(HasSubstr("Lost.font.json"), HasSubstr("Nowhere.ttf")));
  EXPECT_THAT(ErrorOf([] { Font::Load("Junk"); }), HasSubstr("Junk.ttf: not a scalable font"));
}

}  // namespace
}  // namespace shelvora
