#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace shelvora {
namespace {

/// Makes the Back eases overshoot by a tenth.
constexpr float kBackStrength = 1.70158f;

float Square(float x) { return x * x; }

float InBack(float t) { return Square(t) * ((kBackStrength + 1) * t - kBackStrength); }

/// A fall, then three bounces that each last half as long as the one before.
float OutBounce(float t) {
  const float falls = t * 2.75f;
  if (falls < 1) return Square(falls);
  if (falls < 2) return 1 - Square(0.5f) + Square(falls - 1.5f);
  if (falls < 2.5f) return 1 - Square(0.25f) + Square(falls - 2.25f);
  return 1 - Square(0.125f) + Square(falls - 2.625f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Square(t);
    case Ease::OutQuad:
      return 1 - Square(1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::OutCubic:
      return 1 - Square(1 - t) * (1 - t);
    case Ease::OutCirc:
      return std::sqrt(1 - Square(1 - t));
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace shelvora
