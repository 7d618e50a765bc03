/*
 * Tests where layout groups, grids and size fitters put their children and how large they become.
 * Each test builds a tree from JSON, lets a frame or Layout::Settle lay it out, and compares sizes
 * and local positions measured from the parent's centre.
 */
#include "engine/ui/text/text.h"
#include "engine/ui/ui_test.h"

namespace shelvora {
namespace {

using Layouts = UiTest;

TEST_F(Layouts, ARowReformsOnlyWhenItsChildrenChange) {
  const Ref<RectNode> row = Add(R"({"size": [0, 100], "ContentSizeFitter": {"horizontalFit": "PreferredSize"},
      "HorizontalLayoutGroup": {"spacing": 10, "padding": [20, 0, 0, 6], "childAlignment": "TopLeft"}, "children": [
      {"name": "A", "size": [100, 40]}, {"name": "B", "size": [50, 20], "pivot": [0, 0]},
      {"name": "Free", "size": 500, "LayoutElement": {"ignoreLayout": true}}]})");
  Step();
  // The width is 20 + 100 + 10 + 50; Free is left out. A's centre is at -90 + 20 + 50 = -20 and 50
  // - 6 - 20 = 24. B is placed by its lower left corner, which its pivot makes its position.
  EXPECT_THAT(row->Size(), IsAt(180, 100));
  EXPECT_THAT(row->Find("A")->LocalPosition(), IsAt(-20, 24));
  EXPECT_THAT(row->Find("B")->LocalPosition(), IsAt(40, 24));

  // Moving a child by hand does not trigger a new layout, so the position survives the frame.
  row->Find("B")->SetLocalPosition({7, 7, 0});
  Step();
  EXPECT_THAT(row->Find("B")->LocalPosition(), IsAt(7, 7));

  row->Find("A")->SetActive(false);
  Step();
  EXPECT_THAT(row->Size(), IsAt(70, 100));
  EXPECT_THAT(row->Find("B")->LocalPosition(), IsAt(-15, 24));
}

TEST_F(Layouts, ControlledChildrenShareSpareRoomAndShortage) {
  const Ref<RectNode> row = Add(R"({"size": 0, "HorizontalLayoutGroup": {"controlWidth": true}, "children": [
      {"name": "A", "LayoutElement": {"minSize": 20, "preferredSize": 100, "flexibleSize": 1}},
      {"name": "B", "LayoutElement": {"minSize": 60, "preferredSize": 100, "flexibleSize": 3}}]})");
  // At 600 the 400 to spare is split 1 to 3 on top of the preferred 100 each. At 140 the 60 above
  // the minimums is half of what the preferred sizes ask for, so each child gets half its own
  // range: 20 + 40 and 60 + 20. At 10 both keep their minimum and overflow.
  const struct { float room, a, b; } cases[] = {{600, 200, 400}, {140, 60, 80}, {10, 20, 60}};
  for (const auto& [room, a, b] : cases) {
    row->SetSize({room, 10});
    Layout::Settle();
    EXPECT_FLOAT_EQ(row->Find("A").As<RectNode>()->Size().x, a);
    EXPECT_FLOAT_EQ(row->Find("B").As<RectNode>()->Size().x, b);
  }
}

TEST_F(Layouts, NestedFittersSettleInOneFrame) {
  const Ref<RectNode> column = Add(R"({"size": [300, 0], "ContentSizeFitter": {"verticalFit": "PreferredSize"},
      "VerticalLayoutGroup": {"controlWidth": true, "expandWidth": true}, "children": [
      {"name": "Words", "Text": {"fontSize": 50}, "ContentSizeFitter": {"verticalFit": "PreferredSize"}},
      {"name": "Grid", "GridLayoutGroup": {"cellSize": [140, 30], "spacing": 20},
       "ContentSizeFitter": {"verticalFit": "MinSize"}, "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}]}]})");
  Step();
  const Ref<Text> words = column->GetComponentInChildren<Text>();
  words->SetContent("Wonderful morning everyone");
  Step();
  EXPECT_EQ(words->FittedSize(), 50);
  // The text needs its width before it can break into three lines of 60, and the column needs that
  // height in turn. Two cells of 140 and a gap of 20 just fill 300, so three cells take two rows,
  // 30 + 20 + 30.
  EXPECT_THAT(column->Size(), IsAt(300, 3 * 60 + 80));
  EXPECT_THAT(column->Find("Grid")->LocalPosition(), IsAt(0, -90));
  EXPECT_THAT(column->Find("Grid/2")->LocalPosition(), IsAt(80, 25));
  EXPECT_THAT(column->Find("Grid/3")->LocalPosition(), IsAt(-80, -25));
}

TEST_F(Layouts, AGridCanSpreadItsColumnsAndFillUpward) {
  const Ref<RectNode> grid = Add(R"({"size": [600, 200],
      "GridLayoutGroup": {"columns": 2, "spreadColumns": true, "rowsUpward": true, "padding": [10, 0, 10, 0]},
      "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}]})");
  Step();
  // The second column is pushed to the right padding, 300 - 10 - 50, and the first row lies at the
  // bottom.
  EXPECT_THAT(grid->Find("2")->LocalPosition(), IsAt(240, -50));
  EXPECT_THAT(grid->Find("3")->LocalPosition(), IsAt(-240, 50));
}

}  // namespace
}  // namespace shelvora
