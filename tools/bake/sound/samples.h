// Sampled sound, and the filter that shapes and measures it.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace shelvora::bake {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

/// One channel, in which 1 is full scale.
using Samples = std::vector<float>;
/// Left and right, of equal length.
using Stereo = std::array<Samples, 2>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }
inline double DecibelsToGain(double decibels) { return std::pow(10.0, decibels / 20); }

/// Lets the last `count` samples sink smoothly to silence.
void FadeOut(Samples& samples, size_t count);

/// A second-order filter. It remembers its last samples, so each signal needs its own.
class Biquad {
 public:
  static Biquad LowPass(double hertz);
  static Biquad HighPass(double hertz);

  /// Takes the coefficients of the transfer function's numerator and denominator.
  Biquad(const std::array<double, 3>& b, const std::array<double, 3>& a);

  void Apply(Samples& samples);

 private:
  double _b0, _b1, _b2, _a1, _a2;
  double _state1 = 0, _state2 = 0;
};

}  // namespace shelvora::bake
