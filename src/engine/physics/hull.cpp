#include "engine/physics/hull.h"

#include <btBulletCollisionCommon.h>

#include <map>
#include <numbers>
#include <numeric>

#include "engine/physics/bullet_math.h"
#include "engine/render/mesh/mesh.h"

namespace shelvora {
namespace {

constexpr int kProbeCount = 256;
constexpr std::size_t kMostCoarseCorners = 28;
/// A corner that would add less than this to the hull is not worth having.
constexpr float kLeastGain = 0.005f;

/// The mesh's farthest point in one direction.
struct Probe {
  Vec3 direction;
  Vec3 point;
  /// How far the corners chosen so far fall short of it.
  float shortfall = std::numeric_limits<float>::max();
};

/// Directions along a spiral that covers the sphere evenly.
Vec3 ProbeDirection(int index) {
  constexpr float kGoldenAngle = 2 * std::numbers::pi_v<float> * (2 - std::numbers::phi_v<float>);
  const float y = 1 - (2 * static_cast<float>(index) + 1) / kProbeCount;
  const float radius = std::sqrt(1 - y * y);
  const float angle = kGoldenAngle * static_cast<float>(index);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

std::vector<Probe> ProbeMesh(const Mesh& mesh) {
  const auto& positions = mesh.Positions();
  if (positions.empty()) throw std::runtime_error("an empty mesh has no hull");
  const btConvexHullShape whole(&positions[0].x, static_cast<int>(positions.size()), sizeof(positions[0]));
  std::vector<Probe> probes;
  for (int i = 0; i < kProbeCount; ++i) {
    const Vec3 direction = ProbeDirection(i);
    probes.push_back({direction, FromBullet(whole.localGetSupportingVertexWithoutMargin(ToBullet(direction)))});
  }
  return probes;
}

/// Takes, again and again, the corner that the hull so far misses by most.
std::vector<Vec3> ChooseCorners(std::vector<Probe> probes) {
  std::vector<Vec3> corners;
  while (corners.size() < kMostCoarseCorners) {
    const Probe worst = std::ranges::max(probes, {}, &Probe::shortfall);
    if (worst.shortfall < kLeastGain) break;
    corners.push_back(worst.point);
    for (Probe& probe : probes) {
      probe.shortfall = std::min(probe.shortfall, glm::dot(probe.point - worst.point, probe.direction));
    }
  }
  return corners;
}

Hull MakeHull(const Mesh& mesh) {
  const std::vector<Probe> probes = ProbeMesh(mesh);
  Hull hull{.coarse = ChooseCorners(probes)};
  hull.center =
      std::accumulate(hull.coarse.begin(), hull.coarse.end(), Vec3(0)) / static_cast<float>(hull.coarse.size());
  for (Vec3& corner : hull.coarse) corner -= hull.center;
  for (const Probe& probe : probes) {
    const Vec3 corner = probe.point - hull.center;
    if (std::ranges::find(hull.fine, corner) == hull.fine.end()) hull.fine.push_back(corner);
    hull.reach = std::max(hull.reach, glm::length(corner));
  }
  return hull;
}

}  // namespace

std::shared_ptr<const Hull> Hull::Of(const Asset<Mesh>& mesh) {
  static std::map<std::weak_ptr<Mesh>, std::shared_ptr<const Hull>, std::owner_less<>> hulls;
  std::erase_if(hulls, [](const auto& entry) { return entry.first.expired(); });
  std::shared_ptr<const Hull>& hull = hulls[mesh];
  if (!hull) hull = std::make_shared<const Hull>(MakeHull(*mesh));
  return hull;
}

}  // namespace shelvora
