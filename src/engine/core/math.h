// Vectors, rotations, colours and rectangles. x points right, y up and z forward (left-handed).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace shelvora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// GLM leaves its types uninitialised, and Quat{} is no rotation at all: always give a value.
inline const Quat kNoRotation{1, 0, 0, 0};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// The rotation by Euler angles in degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The Euler angles of a rotation, each in [0, 360).
Vec3 ToEuler(Quat rotation);

/// Red, green, blue (sRGB, as a picture stores them) and straight alpha, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

Color Lerp(const Color& from, const Color& to, float t);

struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size / 2.f; }
  bool Contains(Vec2 point) const;
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  ///< Of length 1.
};

}  // namespace shelvora
