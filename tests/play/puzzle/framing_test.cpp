// The pile as the level camera draws it: every good in the pile lies on the screen, between the level's two bars,
// at every shape of screen and at the smallest and the largest level that the tables can deal.
#include <fmt/core.h>

#include "data/config/config_manager.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/rect_node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "puzzle/game.h"
#include "support/play/puzzle_test.h"

namespace shelvora {
namespace {

using Polygon = std::vector<Vec2>;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// Counter-clockwise, by the monotone chain.
Polygon HullOf(Polygon points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  Polygon hull(2 * points.size());
  std::size_t k = 0;
  for (const Vec2 point : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], point) <= 0) --k;
    hull[k++] = point;
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

float AreaOf(const Polygon& polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

/// The part of a convex polygon on the side of the line where `inside` is not negative.
Polygon ClipBy(const Polygon& polygon, const std::function<float(Vec2)>& inside) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float da = inside(a), db = inside(b);
    if (da >= 0) kept.push_back(a);
    if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
  }
  return kept;
}

Polygon ClipTo(Polygon polygon, const Rect& rect) {
  polygon = ClipBy(polygon, [&](Vec2 p) { return p.x - rect.min.x; });
  polygon = ClipBy(polygon, [&](Vec2 p) { return rect.Max().x - p.x; });
  polygon = ClipBy(polygon, [&](Vec2 p) { return p.y - rect.min.y; });
  return ClipBy(polygon, [&](Vec2 p) { return rect.Max().y - p.y; });
}

/// The pixels of the good's longest side, as the camera draws it at the good's distance when it lies across the view.
float LongestSideOf(const Element& good, const Camera& camera) {
  const Ref<Node> model = good.Self()->Find(Element::kModelName);
  const Mesh& mesh = *model->GetComponent<MeshRenderer>()->SharedMesh();
  const Vec3 size = (mesh.BoundsMax() - mesh.BoundsMin()) * glm::abs(model->WorldScale());
  const float longest = std::max({size.x, size.y, size.z});
  const Vec3 middle = model->LocalToWorld((mesh.BoundsMin() + mesh.BoundsMax()) / 2.f);
  const Vec3 across = camera.Object()->Rotation() * kRight * longest;
  return glm::distance(Vec2(camera.WorldToScreen(middle)), Vec2(camera.WorldToScreen(middle + across)));
}

/// Screen pixels from the bottom left, as the camera draws every vertex of the good's model.
Polygon DrawnHull(const Element& good, const Camera& camera) {
  const Ref<Node> model = good.Self()->Find(Element::kModelName);
  const Mat4& toWorld = model->WorldMatrix();
  Polygon points;
  for (const Vec3 vertex : model->GetComponent<MeshRenderer>()->SharedMesh()->Positions()) {
    points.emplace_back(camera.WorldToScreen(Vec3(toWorld * Vec4(vertex, 1))));
  }
  return HullOf(std::move(points));
}

/// The screen pixels that an object and its shown children cover.
Rect CoveredBy(const Node& node) {
  Rect covered = ScreenRect(dynamic_cast<const RectNode&>(node));
  for (const Ref<Node>& child : node.Children()) {
    if (!child->IsActiveInScene() || !child.As<RectNode>()) continue;
    const Rect part = CoveredBy(*child);
    const Vec2 min = glm::min(covered.min, part.min);
    covered = {min, glm::max(covered.Max(), part.Max()) - min};
  }
  return covered;
}

/// The screen between the bottom of the top bar and the top of the boosters, which stand out of their bar, from edge
/// to edge.
Rect BetweenTheBars() {
  const float bottom = CoveredBy(*Scene::Find("GameScene/PropBar")).Max().y;
  const float top = ScreenRect(*Scene::Find("GameScene/RootView/Board").As<RectNode>()).min.y;
  return {{0, bottom}, {Screen::Size().x, top - bottom}};
}

/// The worst of the goods in the pile, whichever they are.
struct Framing {
  int goods = 0;
  float mostOutside = 0;     ///< The largest share of a good's drawn area outside the screen between the bars.
  float nearestEdge = 1e9f;  ///< The pixels between a good and the nearest edge of the screen; negative if cut.
  float leastAcross = 1e9f;  ///< The pixels of the shortest longest side.
  std::string mostOutsideModel, nearestEdgeModel;
};

Framing FramingOfThePile() {
  const Ref<Camera> camera = GameMgr::I()->ElementCamera();
  const Rect screen{Vec2(0), Screen::Size()}, between = BetweenTheBars();
  Framing framing;
  for (const auto& [node, good] : GameMgr::I()->Game()->ElementsData().DisplayedElementsTf()) {
    if (good->IsLocked()) continue;
    ++framing.goods;
    const Polygon hull = DrawnHull(*good, *camera);
    const float outside = 1 - AreaOf(ClipTo(hull, between)) / AreaOf(hull);
    if (outside > framing.mostOutside) {
      framing.mostOutside = outside;
      framing.mostOutsideModel = good->Config().Prefab;
    }
    for (const Vec2 point : hull) {
      const Vec2 fromEdge = glm::min(point - screen.min, screen.Max() - point);
      if (std::min(fromEdge.x, fromEdge.y) >= framing.nearestEdge) continue;
      framing.nearestEdge = std::min(fromEdge.x, fromEdge.y);
      framing.nearestEdgeModel = good->Config().Prefab;
    }
    framing.leastAcross = std::min(framing.leastAcross, LongestSideOf(*good, *camera));
  }
  return framing;
}

enum class Extreme { Smallest, Largest };

/// The pairs that a row deals at the low or the high end of its range.
int PairsOf(const cfgLevelData& row, Extreme extreme) {
  const std::vector<int>& range = row.RandomModelNumberRange;
  const int number = extreme == Extreme::Smallest ? range.front() : range.back();
  return std::max(number, static_cast<int>(row.ModelNoRepetitionKRange * static_cast<float>(number)));
}

/// A copy, under a new id, of the shipped row that can deal the fewest or the most pairs, held at that count.
cfgLevelData ExtremeRow(Extreme extreme) {
  const std::vector<cfgLevelData>& rows = ConfigManager::cfgLevelData;
  const auto pairs = [&](const cfgLevelData& row) { return PairsOf(row, extreme); };
  cfgLevelData row =
      extreme == Extreme::Smallest ? std::ranges::min(rows, {}, pairs) : std::ranges::max(rows, {}, pairs);
  row.RandomModelNumberRange = {pairs(row), pairs(row)};
  row.Id = std::ranges::max(rows, {}, &cfgLevelData::Id).Id + 1;
  return row;
}

struct Shape {
  glm::ivec2 size;
  const char* name;
};

class PileOnScreen : public PuzzleTest, public testing::WithParamInterface<std::tuple<Shape, Extreme>> {
 protected:
  void ExpectFramed(std::string_view when) {
    const Framing framing = FramingOfThePile();
    ASSERT_GT(framing.goods, 0) << when;
    EXPECT_LE(framing.mostOutside, 0.1f) << when << ": " << framing.mostOutsideModel;
    EXPECT_GE(framing.nearestEdge, 0) << when << ": " << framing.nearestEdgeModel << " is cut";
    if (std::get<0>(GetParam()).size == glm::ivec2(540, 960)) {
      EXPECT_GE(framing.leastAcross, 48) << when;
    }
  }
};

TEST_P(PileOnScreen, AfterTheDropDragsAndAShuffle) {
  const auto [shape, extreme] = GetParam();
  options.size = shape.size;
  StartAtHome({{"User.maxLv", kPlainLevel}});
  const cfgLevelData row = ExtremeRow(extreme);
  ConfigManager::cfgLevelData.push_back(row);
  ConfigManager::cfgLevelFixed[kPlainLevel] = {row.Id};
  Click("ClickGoLevel");
  StepUntil("the level", GameMgr::IsPlaying);
  StepSeconds(3);
  ASSERT_EQ(Goods().RemainingNumber(), 2 * row.RandomModelNumberRange.front());
  ExpectFramed("settled");

  for (int turn = 0; turn < 4; ++turn) {
    drive::TurnPile(Game(), turn);
    StepSeconds(1);
    ExpectFramed(fmt::format("after drag {}", turn + 1));
  }
  Click("refreshView/addButton");
  StepSeconds(3);
  ExpectFramed("after a shuffle");
}

INSTANTIATE_TEST_SUITE_P(Play, PileOnScreen,
                         testing::Combine(testing::Values(Shape{{540, 960}, "NineBySixteen"},
                                                          Shape{{432, 960}, "NineByTwenty"},
                                                          Shape{{540, 720}, "ThreeByFour"}),
                                          testing::Values(Extreme::Smallest, Extreme::Largest)),
                         [](const auto& info) {
                           const bool smallest = std::get<1>(info.param) == Extreme::Smallest;
                           return fmt::format("{}{}", std::get<0>(info.param).name, smallest ? "Smallest" : "Largest");
                         });

}  // namespace
}  // namespace shelvora
