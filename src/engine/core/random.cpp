/*
 * Draws from two streams that grow from one seed: one serves the shared draws, the other only
 * hands out seeds. Neither moves the other on.
 */
#include "engine/core/random.h"

namespace shelvora {
namespace {

RandomStream sharedStream;
RandomStream seedStream;

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits, since the distance can exceed an int: from -2000000000 to 2000000000 it is
  // 4000000000.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
  // A float holds 24 bits exactly, so the unit never rounds up to 1.
  const float unit = static_cast<float>(Next() >> 40) * 0x1p-24f;
  return min + (max - min) * unit;
}

int Random::Range(int min, int max) { return sharedStream.Range(min, max); }
float Random::Range(float min, float max) { return sharedStream.Range(min, max); }
std::uint64_t Random::NewSeed() { return seedStream.Next(); }

void Random::Start(std::uint64_t seed) {
  RandomStream origin(seed);
  sharedStream = RandomStream(origin.Next());
  seedStream = RandomStream(origin.Next());
}

}  // namespace shelvora
