// Chance for effects and rewards, on a stream apart from the engine's shared one, and small interpolations.
#pragma once

#include <span>
#include <utility>

#include "engine/core/math.h"

namespace shelvora::MMath {

/// In [min, max); `min` when they are equal. Throws std::invalid_argument when `min` is the greater.
int Random(int min, int max);
int Random(int max);
/// In [0, 1).
double Random();
/// An index in [nStart, nEnd), each as likely as its weight; -1 leaves that end open. 0 when nothing has any weight.
int RandomWeight(std::span<const int> vWeight, int nStart = -1, int nEnd = -1);

/// The index of the first threshold that `value` does not exceed, or else the last index.
int ConditionIndex(std::span<const int> vCondition, int value);

/// The point at `phase`, in [0, 1), of the way round a closed outline. Throws std::out_of_range for other phases.
Vec2 Lerp(std::span<const Vec2> vertices, float phase);
/// Neither clamps.
float Remap01(float value, float sourceMin, float sourceMax);
float Remap(float value, float sourceMin, float sourceMax, float targetMin, float targetMax);

/// `p` turned counter-clockwise about `c` by `angle` degrees, in the x-y plane.
[[nodiscard]] Vec2 CircleAnglePosition(Vec2 p, Vec2 c, float angle);
[[nodiscard]] Vec3 CircleAnglePosition(Vec3 p, Vec3 c, float angle);

template <class T>
void Swap(T& one, T& other) {
  std::swap(one, other);
}

}  // namespace shelvora::MMath
