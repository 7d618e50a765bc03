/*
 * Turns a list of layers into the samples of a note. The constructor checks the fields of each
 * layer once, so that Play can compute with them unchecked. Play renders each layer into a buffer
 * of its own, in the order wave, filters, fades, and adds the buffers up. Nothing is carried from
 * one note to the next.
 */
#include "bake/sound/instrument.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "bake/sound/fields.h"

namespace shelvora::bake {
namespace {

constexpr double kHighestHertz = 18000;  // Partials above are left out, or they would fold back as false tones.
constexpr double kShortestFade = 0.005;

SoundLayer::Wave ReadWave(const std::string& name) {
  if (name == "sine") return SoundLayer::Wave::Sine;
  if (name == "pluck") return SoundLayer::Wave::Pluck;
  if (name == "noise") return SoundLayer::Wave::Noise;
  throw std::runtime_error("unknown wave \"" + name + "\"");
}

SoundLayer ReadLayer(const Json& json) {
  ExpectFields(json, {"wave", "ratio", "level", "attack", "decay", "release", "slide", "slideTime", "fmRatio",
                      "fmDepth", "lowPass", "highPass"});
  SoundLayer layer;
  const auto read = [&](const char* name, double& value, NumberRange range) {
    // The value already in the layer is the fallback, so the defaults are kept in SoundLayer
    // alone.
    value = NumberField(json, name, value, range);
  };
  layer.wave = ReadWave(json.value("wave", "sine"));
  read("ratio", layer.ratio, {0.1, 40});
  read("level", layer.level, {0, 10});
  read("attack", layer.attack, {0.0005, 5});
  read("decay", layer.decay, {0.01, 30});
  // A written release is at least 0.005; the 0 that means ringing on comes from leaving the field
  // out.
  read("release", layer.release, {kShortestFade, 5});
  read("slide", layer.slide, {-48, 48});
  read("slideTime", layer.slideTime, {0.001, 5});
  read("fmRatio", layer.fmRatio, {0.1, 20});
  read("fmDepth", layer.fmDepth, {0, 10});
  read("lowPass", layer.lowPass, {20, kHighestHertz});
  read("highPass", layer.highPass, {20, kHighestHertz});
  return layer;
}

/// The factor from one sample to the next of something that dies away by 60 dB in `seconds`.
double DecayPerSample(double seconds) { return DecibelsToGain(-60 / (seconds * kSampleRate)); }

void AddSine(Samples& samples, const SoundLayer& layer, double hertz) {
  if (hertz > kHighestHertz) return;
  const double decay = DecayPerSample(layer.decay);
  const double slideDecay = std::exp(-1 / (layer.slideTime * kSampleRate));
  // At 1.5 times the decay the envelope is 90 dB down, and the rest of the buffer is left as it
  // is. This shortens the upper harmonics of a pluck: with a decay of 1 s the ninth has one of
  // about 0.21 s and stops after 0.32 s.
  const size_t count = std::min(samples.size(), SampleCount(layer.attack + layer.decay * 1.5));
  // A slide of 12 starts one octave up, at twice the frequency. After one slideTime 0.37 of the
  // octave is left, a factor of 1.29.
  double phase = 0, envelope = 1, octavesOff = layer.slide / 12;
  for (size_t i = 0; i < count; ++i) {
    const double modulation = layer.fmDepth > 0 ? layer.fmDepth * envelope * std::sin(phase * layer.fmRatio) : 0;
    samples[i] += static_cast<float>(layer.level * envelope * std::sin(phase + modulation));
    // The phase is summed step by step, since the frequency changes during a slide; multiplying
    // the time by the current frequency would make the wave jump.
    phase += kTurn * hertz * std::exp2(octavesOff) / kSampleRate;
    envelope *= decay;
    octavesOff *= slideDecay;
  }
}

/// A string, as the sum of its harmonics: the higher ones are weaker and die sooner.
void AddPluck(Samples& samples, const SoundLayer& layer, double hertz) {
  constexpr int kHarmonics = 9;
  constexpr double kPluckedAt = 0.22;  // Along the string; harmonics with a node there stay quiet.
  for (int n = 1; n <= kHarmonics; ++n) {
    SoundLayer harmonic = layer;
    // A negative sine only turns the harmonic upside down. The ninth nearly vanishes, as sin(1.98
    // pi) is about -0.06 and is divided by 27.
    harmonic.level *= std::sin(std::numbers::pi * n * kPluckedAt) / std::pow(n, 1.5);
    harmonic.decay /= std::pow(n, 0.7);
    AddSine(samples, harmonic, hertz * n);
  }
}

void AddNoise(Samples& samples, const SoundLayer& layer) {
  std::mt19937 random;  // Its raw output is the same with every standard library, unlike a distribution's.
  const double decay = DecayPerSample(layer.decay);
  double envelope = layer.level;
  for (float& sample : samples) {
    // Maps the generator's 0 to max onto -1 to 1.
    sample += static_cast<float>(envelope * (2.0 * static_cast<double>(random()) / std::mt19937::max() - 1));
    envelope *= decay;
  }
}

// Lets FadeOut work on the reversed samples, so the beginning gets the mirror image of an ending.
void FadeIn(Samples& samples, size_t count) {
  std::ranges::reverse(samples);
  FadeOut(samples, count);
  std::ranges::reverse(samples);
}

Samples PlayLayer(const SoundLayer& layer, double noteHertz, double seconds) {
  const double ringing = layer.attack + layer.decay;
  // With attack 0.002, decay 1 and release 0.1, a note of 0.5 s is damped and ends at 0.6 s. One
  // of 0.95 s would end at 1.05 s, later than the layer rings by itself, so it stops at 1.002 s
  // undamped.
  const bool damped = layer.release > 0 && seconds + layer.release < ringing;
  Samples samples(SampleCount(damped ? seconds + layer.release : ringing));
  switch (layer.wave) {
    case SoundLayer::Wave::Sine:
      AddSine(samples, layer, noteHertz * layer.ratio);
      break;
    case SoundLayer::Wave::Pluck:
      AddPluck(samples, layer, noteHertz * layer.ratio);
      break;
    case SoundLayer::Wave::Noise:
      AddNoise(samples, layer);
      break;
  }
  if (layer.lowPass > 0) Biquad::LowPass(layer.lowPass).Apply(samples);
  if (layer.highPass > 0) Biquad::HighPass(layer.highPass).Apply(samples);
  // The fades follow the filters, whose output need not begin or end at zero. An undamped layer is
  // not yet at zero where its buffer ends, so it gets the shortest fade.
  FadeIn(samples, SampleCount(layer.attack));
  FadeOut(samples, SampleCount(damped ? layer.release : kShortestFade));
  return samples;
}

}  // namespace

Instrument::Instrument(const Json& layers) {
  if (!layers.is_array()) throw std::runtime_error("an instrument is a list of layers");
  for (const Json& layer : layers) _layers.push_back(ReadLayer(layer));
}

Samples Instrument::Play(int pitch, double seconds) const {
  // Dividing by 12.0 keeps the fraction; with whole numbers, pitch 70 would sound like 69.
  const double hertz = 440 * std::exp2((pitch - 69) / 12.0);
  Samples sum;
  for (const SoundLayer& layer : _layers) {
    const Samples samples = PlayLayer(layer, hertz, seconds);
    // Grows to the longest layer so far, the new samples being zero. Without layers the result is
    // empty.
    sum.resize(std::max(sum.size(), samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) sum[i] += samples[i];
  }
  return sum;
}

}  // namespace shelvora::bake
