// Sums that stop at the ends of an int, for amounts that come from a saved game and so can be anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace shelvora {

constexpr int SaturateToInt(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }
constexpr int SaturatingSub(int a, int b) { return SaturateToInt(std::int64_t{a} - b); }

}  // namespace shelvora
