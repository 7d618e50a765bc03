/*
 * Each draw advances the single state by one step and folds the result into the requested range by
 * remainder.
 */
#include "toolkit/math/fixed_random.h"

namespace shelvora {

std::int64_t FixedRandom::RandomInt(std::int64_t min, std::int64_t max) {
  if (max <= min) return min;
  return ConvertState(static_cast<int>(RandomInt()), min, max);
}

std::int64_t FixedRandom::RandomInt() {
  // Schrage's method: A * state mod M without leaving 32 bits.
  _currentState = A * (_currentState % Q) - R * (_currentState / Q);
  // A state of 44488 gives 0 - 3399, which becomes 2147480248.
  if (_currentState < 1) _currentState += M;
  return _currentState;
}

std::int64_t FixedRandom::ConvertState(int state, std::int64_t min, std::int64_t max) {
  if (max <= min) return min;
  std::int64_t width = 0;
  const bool isWiderThanAnyState = __builtin_sub_overflow(max, min, &width);
  // If the width overflows, it exceeds every state, so no remainder is needed.
  return min + (isWiderThanAnyState ? state : state % width);
}

}  // namespace shelvora
