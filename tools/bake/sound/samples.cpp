/*
 * Shapes sound in place: a cosine fade over its end, and second-order Butterworth filters built
 * from the cutoff's angle per sample. The low-pass and the high-pass differ only in their
 * numerators, and the constructor divides all coefficients by the denominator's first, so Apply
 * needs just five. Apply keeps its state between calls, so one signal may pass through in
 * consecutive pieces.
 */
#include "bake/sound/samples.h"

#include <algorithm>

namespace shelvora::bake {
namespace {

/// The denominator that Butterworth low-pass and high-pass filters share.
std::array<double, 3> ButterworthPoles(double angle) {
  const double damping = std::sin(angle) / std::numbers::sqrt2;
  return {1 + damping, -2 * std::cos(angle), 1 - damping};
}

}  // namespace

void FadeOut(Samples& samples, size_t count) {
  count = std::min(count, samples.size());
  for (size_t i = 0; i < count; ++i) {
    // For a count of 4 the gains, from the last sample backwards, are 0, 0.15, 0.5 and 0.85.
    const double fromEnd = static_cast<double>(i) / static_cast<double>(count);
    samples[samples.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * fromEnd));
  }
}

Biquad Biquad::LowPass(double hertz) {
  const double angle = kTurn * hertz / kSampleRate;
  const double b = (1 - std::cos(angle)) / 2;
  return {{b, 2 * b, b}, ButterworthPoles(angle)};
}

Biquad Biquad::HighPass(double hertz) {
  const double angle = kTurn * hertz / kSampleRate;
  const double b = (1 + std::cos(angle)) / 2;
  return {{b, -2 * b, b}, ButterworthPoles(angle)};
}

Biquad::Biquad(const std::array<double, 3>& b, const std::array<double, 3>& a)
    : _b0(b[0] / a[0]), _b1(b[1] / a[0]), _b2(b[2] / a[0]), _a1(a[1] / a[0]), _a2(a[2] / a[0]) {}

void Biquad::Apply(Samples& samples) {
  for (float& sample : samples) {
    const double out = _b0 * sample + _state1;
    _state1 = _b1 * sample - _a1 * out + _state2;
    _state2 = _b2 * sample - _a2 * out;
    sample = static_cast<float>(out);
  }
}

}  // namespace shelvora::bake
