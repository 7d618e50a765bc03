/*
 * The random functions draw from one private stream, and the weighted pick builds on the integer
 * draw. The remaining functions are pure calculations on their arguments.
 */
#include "toolkit/math/m_math.h"

#include "toolkit/collections/list_extend.h"

namespace shelvora::MMath {
namespace {

RandomStream& MRandom() {
  // Seeded at the first draw and kept from then on, so all callers advance the same sequence.
  static RandomStream stream(shelvora::Random::NewSeed());
  return stream;
}

}  // namespace

int Random(int min, int max) {
  if (min > max) throw std::invalid_argument("a random range must not end before it starts");
  return MRandom().Range(min, max);
}

int Random(int max) { return Random(0, max); }

double Random() {
  constexpr int kBits = std::numeric_limits<double>::digits;
  // Keeps only as many high bits as a double holds exactly, 53 on usual platforms. The largest
  // result is then 1 - 2^-53, and no rounding can reach 1.
  return std::ldexp(static_cast<double>(MRandom().Next() >> (64 - kBits)), -kBits);
}

int RandomWeight(std::span<const int> vWeight, int nStart, int nEnd) {
  if (nStart == -1) nStart = 0;
  if (nEnd == -1) nEnd = ListExtend::Count(vWeight);
  // Comes before the bounds check, so an empty range answers 0 wherever it lies.
  if (nEnd <= nStart) return 0;
  if (nStart < 0 || nEnd > ListExtend::Count(vWeight)) throw std::out_of_range("the range reaches past the weights");
  const std::optional<int> picked = ListExtend::PickByWeight(vWeight.subspan(nStart, nEnd - nStart), std::identity(),
                                                             [](int total) { return Random(total); });
  // The pick counts from the start of the part. For the weights 5, 0, 3 and a start of 1, it can
  // only be 1, which gives index 2.
  return picked ? nStart + *picked : 0;
}

int ConditionIndex(std::span<const int> vCondition, int value) {
  const auto first = std::ranges::find_if(vCondition, [value](int threshold) { return value <= threshold; });
  // Thresholds 10, 20, 30 give 1 for the value 20 and 2 for both 21 and 99. An empty list gives
  // -1.
  return std::min(static_cast<int>(first - vCondition.begin()), ListExtend::Count(vCondition) - 1);
}

Vec2 Lerp(std::span<const Vec2> vertices, float phase) {
  if (vertices.empty()) return Vec2(0);
  // Written as a negation so that NaN is refused too.
  if (!(phase >= 0 && phase < 1)) throw std::out_of_range("a phase lies in [0, 1)");
  const double along = static_cast<double>(vertices.size()) * phase;
  // The whole part selects the edge and the fraction the place on it, so each edge takes an equal
  // share of the phase, however long it is. With four vertices, 0.375 gives 1.5, midway between
  // vertices 1 and 2.
  const auto edge = static_cast<std::size_t>(along);
  return glm::mix(vertices[edge], vertices[(edge + 1) % vertices.size()], static_cast<float>(glm::fract(along)));
}

// The source bounds must differ, since their difference is the divisor.
float Remap01(float value, float sourceMin, float sourceMax) { return (value - sourceMin) / (sourceMax - sourceMin); }

float Remap(float value, float sourceMin, float sourceMax, float targetMin, float targetMax) {
  // Mapping 0..10 to 100..200 takes 5 to 150 and 15 to 250.
  return targetMin + Remap01(value, sourceMin, sourceMax) * (targetMax - targetMin);
}

Vec2 CircleAnglePosition(Vec2 p, Vec2 c, float angle) {
  const float cos = std::cos(glm::radians(angle));
  const float sin = std::sin(glm::radians(angle));
  const Vec2 arm = p - c;
  return c + Vec2(arm.x * cos - arm.y * sin, arm.y * cos + arm.x * sin);
}

// Keeps the z of `p`; that of `c` plays no part.
Vec3 CircleAnglePosition(Vec3 p, Vec3 c, float angle) { return {CircleAnglePosition(Vec2(p), Vec2(c), angle), p.z}; }

}  // namespace shelvora::MMath
