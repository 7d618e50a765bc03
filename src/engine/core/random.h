// Chance. The host gives the one seed from which all of it follows.
#pragma once

#include <cstdint>

namespace shelvora {

/// A stream of random numbers, the same on every machine for the same seed.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  std::uint64_t Next();
  /// Uniform in [min, max); min when that is empty.
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  std::uint64_t _state;
};

namespace Random {

/// Draws from the shared stream, as RandomStream::Range does.
int Range(int min, int max);
float Range(float min, float max);
/// A seed for a stream of one's own. Taking one leaves the shared stream alone, so effects can be added
/// and removed without changing a game.
std::uint64_t NewSeed();

// For the engine.
void Start(std::uint64_t seed);

}  // namespace Random
}  // namespace shelvora
