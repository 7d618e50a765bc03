#include "bake/sound/mastering.h"

#include <algorithm>
#include <stdexcept>

namespace shelvora::bake {
namespace {

constexpr double kReverbSeconds = 1.3;
constexpr double kPeakDecibels = -1;
constexpr double kInaudibleDecibels = -54;  // Below the sound's own peak.
constexpr double kFinalFadeSeconds = 0.02;
constexpr double kLoudnessWindowSeconds = 0.4;

/// One way across the room and back: a delay, after which the sound is weaker and duller.
class EchoPath {
 public:
  explicit EchoPath(size_t delay)
      : _buffer(delay), _gain(DecibelsToGain(-60 * static_cast<double>(delay) / (kReverbSeconds * kSampleRate))) {}

  double Out() const { return _out; }

  void Feed(double sample) {
    constexpr double kBrightness = 0.55;
    _buffer[_position] = sample;
    if (++_position == _buffer.size()) _position = 0;
    _out += kBrightness * (_gain * _buffer[_position] - _out);
  }

 private:
  std::vector<double> _buffer;
  double _gain;
  size_t _position = 0;
  double _out = 0;
};

double Peak(const Stereo& sound) {
  float peak = 0;
  for (const Samples& channel : sound) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

/// Weighs frequencies as the ear does: the standard's K filter, a shelf and a high-pass, at our sample rate.
Samples WeighedByEar(Samples samples) {
  static_assert(kSampleRate == 44100);
  Biquad({1.5308412, -2.6509800, 1.1690791}, {1, -1.6636551, 0.7125954}).Apply(samples);
  Biquad({1, -2, 1}, {1, -1.9891697, 0.9891990}).Apply(samples);
  return samples;
}

double Loudness(const Stereo& sound) {
  constexpr double kOffset = -0.691;  // Takes out the K filter's gain at 1 kHz.
  const Samples left = WeighedByEar(sound[0]), right = WeighedByEar(sound[1]);
  const auto power = [&](size_t i) -> double { return left[i] * left[i] + right[i] * right[i]; };
  const size_t window = SampleCount(kLoudnessWindowSeconds);
  double energy = 0, highest = 0;
  for (size_t i = 0; i < left.size(); ++i) {
    energy += power(i);
    if (i >= window) energy -= power(i - window);
    highest = std::max(highest, energy);
  }
  return kOffset + 10 * std::log10(highest / static_cast<double>(window));
}

}  // namespace

void AddReverb(Stereo& sound, double amount) {
  if (amount == 0) return;
  // Lengths with no common factor keep the echoes from piling up into a tone. The paths serve the sides in turn.
  std::array paths = {EchoPath(743),  EchoPath(887),  EchoPath(1109), EchoPath(1327),
                      EchoPath(1601), EchoPath(1879), EchoPath(2203), EchoPath(2591)};
  const double send = amount / std::sqrt(paths.size());
  for (Samples& channel : sound) channel.resize(channel.size() + SampleCount(kReverbSeconds));
  for (size_t i = 0; i < sound[0].size(); ++i) {
    const double dry = send * (sound[0][i] + sound[1][i]) / 2;
    double sum = 0;
    for (const EchoPath& path : paths) sum += path.Out();
    // A Householder reflection: every path feeds all the others, and no energy is gained.
    const double scattered = sum * 2 / paths.size();
    for (size_t p = 0; p < paths.size(); ++p) {
      sound[p % 2][i] += static_cast<float>(paths[p].Out());
      paths[p].Feed(dry + paths[p].Out() - scattered);
    }
  }
}

void WrapTail(Stereo& sound, size_t length) {
  for (Samples& channel : sound) {
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

void TrimTail(Stereo& sound) {
  const double floor = Peak(sound) * DecibelsToGain(kInaudibleDecibels);
  size_t length = sound[0].size();
  while (length > 0 && std::max(std::abs(sound[0][length - 1]), std::abs(sound[1][length - 1])) <= floor) --length;
  const size_t fade = SampleCount(kFinalFadeSeconds);
  for (Samples& channel : sound) {
    channel.resize(length + fade);
    FadeOut(channel, fade);
  }
}

void SetLoudness(Stereo& sound, double lufs) {
  const double peak = Peak(sound);
  if (peak == 0) throw std::runtime_error("the sound is silent");
  const double gain = std::min(DecibelsToGain(lufs - Loudness(sound)), DecibelsToGain(kPeakDecibels) / peak);
  for (Samples& channel : sound) {
    for (float& sample : channel) sample *= static_cast<float>(gain);
  }
}

}  // namespace shelvora::bake
