#include "engine/core/math.h"

#include <cmath>

namespace shelvora {

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float cosX = std::hypot(m[0][1], m[1][1]);
  Vec3 radians{std::atan2(-m[2][1], cosX), 0, 0};
  if (cosX > 1e-3f) {
    radians.y = std::atan2(m[2][0], m[2][2]);
    radians.z = std::atan2(m[0][1], m[1][1]);
  } else {
    radians.y = std::atan2(-m[0][2], m[0][0]);  // straight up or down, y and z turn about the same axis
  }
  Vec3 degrees = glm::degrees(radians);
  for (int axis = 0; axis < 3; ++axis) {
    // Rounding just below 0 must not read as a full turn.
    degrees[axis] = degrees[axis] < -1e-3f ? degrees[axis] + 360 : std::fmax(degrees[axis], 0.f);
  }
  return degrees;
}

Color Lerp(const Color& from, const Color& to, float t) {
  const Vec4 mixed = glm::mix(from.ToVec4(), to.ToVec4(), t);
  return {mixed.r, mixed.g, mixed.b, mixed.a};
}

bool Rect::Contains(Vec2 point) const {
  return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThan(point, Max()));
}

}  // namespace shelvora
