// The seeded generator behind level content: a level's number always gives the same level.
#pragma once

#include <cstdint>

namespace shelvora {

/// The minimal-standard generator. Changing a single bit of it changes every level.
class FixedRandom {
 public:
  explicit FixedRandom(int seed) : _currentState(seed < 0 ? seed + M : seed) {}

  /// A number in [min, max). An empty range answers `min` and draws nothing.
  int Range(int min, int max) { return static_cast<int>(RandomInt(min, max)); }
  std::int64_t Range(std::int64_t min, std::int64_t max) { return RandomInt(min, max); }
  std::int64_t RandomInt(std::int64_t min, std::int64_t max);
  /// Takes one step and answers the new state, from 1 to 2^31 - 1.
  std::int64_t RandomInt();

  /// The number in [min, max) that a state stands for.
  static std::int64_t ConvertState(int state, std::int64_t min, std::int64_t max);

 private:
  static constexpr int A = 48271;
  static constexpr int M = 2147483647;
  static constexpr int Q = M / A;
  static constexpr int R = M % A;

  int _currentState;
};

}  // namespace shelvora
