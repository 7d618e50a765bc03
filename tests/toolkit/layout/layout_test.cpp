/*
 * Builds small node trees, lets the layout components run and compares positions and sizes with
 * figures worked out by hand. Layout takes effect during a step, so the grid and row tests step
 * before they read. The window test sets the screen and the scene scale first, because the panel
 * is fitted to them when it is spawned.
 */
#include "engine/device/screen.h"
#include "framework/views/scene_mgr.h"
#include "support/engine/engine_test.h"
#include "toolkit/layout/grid_layout_center.h"
#include "toolkit/scene/component_extend.h"

namespace shelvora {
namespace {

using ComponentExtend::AsRT;
using LayoutWidgets = EngineTest;

TEST_F(LayoutWidgets, AGridFilledWhileHiddenBalancesAndCentresItsRows) {
  const Ref<Node> node = Spawn(R"({"size": 10, "active": false, "GridLayoutCenter": {"spacing": [15, 10]}})");
  const Ref<GridLayoutCenter> grid = node->GetComponent<GridLayoutCenter>();
  for (int i = 0; i < 5; ++i) grid->AddItem(Spawn(R"({"size": [100, 50]})"));
  grid->SetWidth(4);
  node->SetActive(true);
  Step(2);

  std::vector<Vec2> places;
  for (const Ref<Node>& item : grid->items) places.push_back(AsRT(item)->AnchoredPosition());
  // Five items with room for four are split 3 and 2, not 4 and 1. Places are left edges: the rows
  // run from -190 to 190 and from -120 to 120, both centred on 0.
  EXPECT_EQ(places, (std::vector<Vec2>{{-190, -5}, {-50, -5}, {90, -5}, {-120, -65}, {20, -65}}));
  // Each row takes 50 plus the spacing of 10, half of it above: hence -5, -65 and a height of 120.
  EXPECT_EQ(AsRT(node)->Size(), Vec2(380, 120));
}

TEST_F(LayoutWidgets, RowsSkipHiddenChildrenAndFollowBoundedFitters) {
  const Ref<Node> row = Spawn(R"({"size": 10, "MHorizontalLayout": {"spacing": 20},
      "children": [{"size": 100}, {"size": 100, "active": false}, {"size": 100}]})");
  const Ref<Node> group = Spawn(R"({"size": 10, "MHorizontalLayoutGroup": {"IsChildSizeFitter": true,
      "padding": [4, 0, 6, 0]}, "children": [
      {"LayoutElement": {"preferredSize": [500, 40]},
       "MContentSizeFitter": {"horizontalFit": "PreferredSize", "maxSize": [300, 0]}}, {"size": 50}]})");
  Step(2);
  // The hidden child takes neither width nor spacing, so the centres are 100 + 20 apart.
  EXPECT_EQ(row->Child(0)->LocalPosition().x, -60);
  EXPECT_EQ(row->Child(2)->LocalPosition().x, 60);
  // The padding counts once: 4 + 300 + 50 + 6. The second child starts at -180 + 4 + 300.
  EXPECT_EQ(AsRT(group)->Size().x, 360);
  // The start is 124, and half the width of 50 brings the centre to 149.
  EXPECT_EQ(group->Child(1)->LocalPosition().x, 149);
}

TEST_F(LayoutWidgets, PanelsFitTheWindowAndKeepClearOfTheNotch) {
  Screen::Set({360, 640}, 96, {0, 20});
  SceneMgr::scale = {.x = 1.2f, .y = 2};
  const Ref<Node> root = Spawn(R"({"children": [
      {"name": "Eye", "position": [0, 0, -10], "Camera": {"main": true, "orthographic": true}},
      {"name": "Canvas", "size": [720, 1280], "CanvasScaler": {}, "Canvas": {"camera": "Eye"}}]})");
  const Ref<Node> panel = Spawn(R"({"anchor": "stretch", "AreaFitComponent": {},
      "WidgetBase": {"kScaleMode": "ScaleX", "kScaleRule": "NotUniform"}})",
                                root->Find("Canvas"));
  // Only the x factor is applied; the y factor of 2 must not show.
  EXPECT_EQ(panel->LocalScale(), Vec3(1.2f, 1, 1));
  // The canvas has two units to a pixel, so the notch of 20 pixels takes 40 from 1280 and moves
  // the centre down by half of that.
  EXPECT_NEAR(AsRT(panel)->Size().y, 1240, 0.01);
  EXPECT_NEAR(panel->LocalPosition().y, -20, 0.01);
}

}  // namespace
}  // namespace shelvora
