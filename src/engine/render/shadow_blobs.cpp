/*
 * Approximates a mesh by the boxes around groups of its points, each box giving one ellipsoid.
 * PointsOn gathers the points, Cover halves them recursively and AddBlob writes the square for
 * each group left at the end. Three rounds of halving give at most eight blobs, fewer where a half
 * holds no points.
 */
#include "engine/render/shadow_blobs.h"

#include <algorithm>
#include <span>

namespace shelvora {
namespace {

/// Each one doubles the number of blobs.
constexpr int kSplits = 3;

void AddBlob(MeshData& blobs, Vec3 min, Vec3 max) {
  const auto first = static_cast<std::uint32_t>(blobs.positions.size());
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    blobs.positions.push_back((min + max) / 2.f);
    blobs.normals.push_back((max - min) / 2.f);
    blobs.uvs.push_back(corner);
  }
  for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) blobs.indices.push_back(first + corner);
}

/// Halves the points' box across its longest side, again and again.
void Cover(MeshData& blobs, std::span<Vec3> points, int splits) {
  if (points.empty()) return;
  Vec3 min = points.front();
  Vec3 max = min;
  for (const Vec3& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  if (splits == 0) return AddBlob(blobs, min, max);

  const Vec3 size = max - min;
  const int axis = static_cast<int>(std::max_element(&size.x, &size.x + 3) - &size.x);
  const float middle = (min[axis] + max[axis]) / 2;
  // Reorders the points in place and returns those not below the middle, so both halves stay parts
  // of one array. If all points coincide, none is below, and the empty half adds no blob.
  const auto upper = std::ranges::partition(points, [&](const Vec3& point) { return point[axis] < middle; });
  Cover(blobs, {points.begin(), upper.begin()}, splits - 1);
  Cover(blobs, upper, splits - 1);
}

/// The vertices, and points across the faces that are too large for their corners to stand for them.
std::vector<Vec3> PointsOn(const Mesh& mesh) {
  constexpr int kSteps = 7;
  const float longEdge = glm::distance(mesh.BoundsMin(), mesh.BoundsMax()) / 4;
  std::vector<Vec3> points = mesh.Positions();
  const std::vector<std::uint32_t>& indices = mesh.Data().indices;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    // Copies, because push_back below may move the array. The indices stay valid, as new points
    // only go to the end.
    const Vec3 corner = points[indices[i]];
    const Vec3 first = points[indices[i + 1]] - corner;
    const Vec3 second = points[indices[i + 2]] - corner;
    if (std::max(glm::length(first), glm::length(second)) < longEdge) continue;
    for (float a = 0; a <= kSteps; ++a) {
      // A grid of 36 points, the corners and edges included.
      for (float b = 0; a + b <= kSteps; ++b) points.push_back(corner + (first * a + second * b) / float{kSteps});
    }
  }
  return points;
}

}  // namespace

MeshData ShadowBlobsOf(const Mesh& mesh) {
  MeshData blobs;
  std::vector<Vec3> points = PointsOn(mesh);
  Cover(blobs, points, kSplits);
  return blobs;
}

}  // namespace shelvora
