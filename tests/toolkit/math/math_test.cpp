/*
 * Compares the random generator and the geometry helpers with known values, most of them at the
 * edges of their ranges. The generator and plane tests need no engine, while the space tests use
 * nodes and a camera, as directions and corners depend on their transforms.
 */
#include "support/engine/engine_test.h"
#include "toolkit/math/camera_extend.h"
#include "toolkit/math/fixed_random.h"
#include "toolkit/math/intersection.h"
#include "toolkit/math/m_math.h"
#include "toolkit/math/mathematics_extend.h"
#include "toolkit/scene/component_extend.h"

namespace shelvora {
namespace {

TEST(FixedRandom, IsTheMinimalStandardGenerator) {
  FixedRandom first(1);
  EXPECT_EQ(first.Range(5, 2), 5) << "an empty range draws nothing";
  // Each draw is the previous state times 48271, modulo 2^31 - 1. From seed 1 the first is 48271,
  // whose remainder by 10 is 1.
  for (const int expected : {1, 4, 6}) EXPECT_EQ(first.Range(0, 10), expected);
  // Range took draws 1 to 3 and this loop takes 4 to 9999, so the next is the 10000th.
  for (int step = 4; step < 10000; ++step) first.RandomInt();
  EXPECT_EQ(first.RandomInt(), 399268537);

  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  // Both seeds are congruent to -1 modulo 2^31 - 1, so they give the same first draw.
  for (const int seed : {-1, kLowest}) EXPECT_EQ(FixedRandom(seed).RandomInt(), kHighest - 48271);
  // The width of this range, 2^32 - 1, does not fit an int.
  EXPECT_EQ(FixedRandom(1).Range(kLowest, kHighest), kLowest + 48271);
}

TEST(PlaneGeometry, OutlinesThresholdsAndIntersections) {
  const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The outline is closed: 0.875 of four equal sides is 3.5, halfway down the side from the last
  // point to the first.
  EXPECT_EQ(MMath::Lerp(square, 0.875f), Vec2(0, 0.5f));
  EXPECT_THROW(MMath::Lerp(square, 1), std::out_of_range);
  EXPECT_EQ(MMath::ConditionIndex(std::vector{10, 20, 30}, 20), 1);
  EXPECT_EQ(MMath::ConditionIndex(std::vector{10, 20, 30}, 35), 2);

  EXPECT_TRUE(Intersection::lineLine({0, 0}, {1, 1}, {1, 1}, {2, 0}));
  // Segments that overlap on one line do not count as crossing, while a shared end point does.
  EXPECT_FALSE(Intersection::lineLine({0, 0}, {2, 0}, {1, 0}, {3, 0}));
  // No sides cross here or in the next check: one shape holds the other, which counts as a hit
  // either way round.
  EXPECT_TRUE(Intersection::RectPolygon({{-1, -1}, {3, 3}}, square));
  EXPECT_TRUE(Intersection::RectPolygon({{0.4f, 0.4f}, {0.2f, 0.2f}}, square));
  EXPECT_FALSE(Intersection::RectPolygon({{2, 0}, {1, 1}}, square));
}

using SpaceGeometry = EngineTest;

TEST_F(SpaceGeometry, DirectionsFollowTheObject) {
  const Ref<Node> node = Scene::Create("Eye");
  EXPECT_NEAR(ComponentExtend::ToAngle(node, {0, 1}), 180, 1e-3);
  EXPECT_NEAR(ComponentExtend::ToAngle(node, {-1, 0}), 270, 1e-3);
  EXPECT_GT(MathematicsExtend::LeftOrRight(node, {1, 0, 0}), 0);

  const Vec3 direction{1, 2, -3};
  MathematicsExtend::RotateToDirection(node, direction);
  // The direction is not of unit length, so a result of 1 means that it is normalised first.
  EXPECT_NEAR(MathematicsExtend::ForwardOrBack(node, direction), 1, 1e-5);
}

TEST_F(SpaceGeometry, ViewportPointsAreTheCornersOfWhatTheCameraShows) {
  const Ref<Camera> camera =
      Spawn(R"({"position": [3, 0, 0], "rotation": [20, 10, 0], "Camera": {}})")->GetComponent<Camera>();
  const std::array<Vec3, 4> corners = CameraExtend::ViewportPoints(camera, 10);
  // The order is top left, top right, bottom left, bottom right. The depth 10.4403 is the root of
  // 10² + 3².
  const Vec2 expected[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_LT(glm::distance(camera->WorldToViewport(corners[i]), Vec3(expected[i], 10.4403f)), 1e-3) << i;
  }
  // Twice 10 times the tangent of 30 degrees; the next check is the inverse.
  EXPECT_NEAR(CameraExtend::GetAreaHeightByCamera(60, 10), 11.547, 1e-3);
  EXPECT_NEAR(CameraExtend::GetFieldOfViewByCamera(11.547f, 10), 60, 1e-3);
}

}  // namespace
}  // namespace shelvora
