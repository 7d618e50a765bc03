#include "toolkit/math/mathematics_extend.h"

#include "engine/render/debug_lines.h"

namespace shelvora::MathematicsExtend {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr Color kGuideColor{0, 1, 0, 1};

}  // namespace

Vec3 Unit(Vec3 direction) { return glm::length(direction) > kShortestDirection ? glm::normalize(direction) : Vec3(0); }

float Angle(Vec3 one, Vec3 other) {
  constexpr float kLeastLengths = 1e-15f;
  const float lengths = glm::length(one) * glm::length(other);
  if (lengths < kLeastLengths) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(one, other) / lengths, -1.f, 1.f)));
}

bool CurveRange(Ref<Node> self, Vec3 targetPosition, float minDistance, float maxDistance, float maxAngle) {
  const Vec3 way = targetPosition - self->Position();
  const float distance = glm::length(way);
  return Angle(self->Forward(), way) <= maxAngle / 2 && distance >= minDistance && distance <= maxDistance;
}

Vec3 BetweenPoint(Vec3 start, Vec3 end, float percent) { return start + (end - start) * percent; }

Vec3 AlongDirection(Vec3 position, Vec3 direction, float value) { return position + direction * value; }

Vec3 AlongDirection(Ref<Node> self, Vec3 direction, float value) {
  return AlongDirection(self->Position(), direction, value);
}

void RotateToDirection(Ref<Node> self, Vec3 direction) {
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  const float yaw = std::atan2(direction.x, direction.z);
  self->SetLocalEulerAngles(glm::degrees(Vec3(pitch, yaw, 0)));
}

Vec3 VerticalDirection(Vec3 dir) {
  if (dir.z == 0) return kForward;
  if (dir.x == 0) return kRight;
  return Unit({-dir.z / dir.x, 0, 1});
}

float ForwardOrBack(Ref<Node> self, Vec3 targetPosition) {
  return glm::dot(self->Forward(), Unit(targetPosition - self->Position()));
}

float LeftOrRight(Ref<Node> self, Vec3 targetPosition) {
  return glm::cross(self->Forward(), Unit(targetPosition - self->Position())).y;
}

int GetQuadrant(Vec3 selfDirection) {
  const bool isAhead = selfDirection.z >= 0;
  if (selfDirection.x >= 0) return isAhead ? 1 : 2;
  return isAhead ? 4 : 3;
}

Vec3 NOrderBezier(float t, std::vector<Vec3> p, bool isShowLine) {
  for (; p.size() > 1; p.pop_back()) {
    for (std::size_t i = 1; i < p.size(); ++i) {
      if (isShowLine) DebugLines::Draw(p[i - 1], p[i], kGuideColor);
      p[i - 1] = (1 - t) * p[i - 1] + t * p[i];
    }
  }
  return p.at(0);
}

std::vector<Vec3> BezierPath(const std::vector<Vec3>& p, int pointCount) {
  std::vector<Vec3> path;
  for (int i = 0; i <= pointCount; ++i) {
    path.push_back(NOrderBezier(static_cast<float>(i) / static_cast<float>(pointCount), p));
  }
  return path;
}

float BezierLength(const std::vector<Vec3>& p, int pointCount) {
  if (pointCount < 2) return 0;
  const std::vector<Vec3> path = BezierPath(p, pointCount);
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

Vec3 BezierTangent(float t, const std::vector<Vec3>& p) {
  if (p.size() != 4) return kForward;
  // The derivative is, but for a factor, the quadratic curve of the control polygon's edges.
  return Unit(3.f * NOrderBezier(t, {p[1] - p[0], p[2] - p[1], p[3] - p[2]}));
}

}  // namespace shelvora::MathematicsExtend
