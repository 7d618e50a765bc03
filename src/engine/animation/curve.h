// A value that changes over time, as clips and skeletons write it: a list of keys in the order of time,
//
//     [[0, 1], [0.2, 1.3, "OutBack"], [0.6, 1, "InOutSine"]]
//
// each [seconds, value] or [seconds, value, ease]. The ease shapes the way to its key and is Linear unless given.
// Flags and texts jump at their keys. Before the first key and after the last, that key's value holds.
#pragma once

#include <algorithm>

#include "engine/core/fields/fields.h"
#include "engine/tween/ease.h"

namespace shelvora {

template <class T>
class Curve {
 public:
  /// `neutral` gives the coordinates that a key leaves out.
  explicit Curve(T neutral = T()) : _neutral(std::move(neutral)) {}

  /// Whether there are any keys.
  explicit operator bool() const { return !_keys.empty(); }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

  /// The neutral value when there are no keys.
  T At(float time) const {
    if (_keys.empty()) return _neutral;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == _keys.end()) return last.value;
    return Blend(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }

 private:
  friend struct Codec<Curve>;

  struct Key {
    float time = 0;
    T value;
    Ease ease = Ease::Linear;
  };

  static T Blend(const T& from, [[maybe_unused]] const T& to, [[maybe_unused]] float t) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
      return from;
    } else if constexpr (std::same_as<T, Color>) {
      return Lerp(from, to, t);
    } else {
      return from + (to - from) * t;
    }
  }

  T _neutral;
  std::vector<Key> _keys;
};

template <class T>
struct Codec<Curve<T>> {
  static void Read(Curve<T>& curve, const JsonIn& in) {
    curve._keys.clear();
    for (std::size_t i = 0; i < in.Size(); ++i) {
      const JsonIn item = in[i];
      if (item.Size() < 2 || item.Size() > 3) item.Fail("a key is [seconds, value] or [seconds, value, ease]");
      typename Curve<T>::Key key{.value = curve._neutral};
      ReadValue(key.time, item[0]);
      ReadValue(key.value, item[1]);
      if (item.Size() == 3) ReadValue(key.ease, item[2]);
      if (key.time < curve.EndTime()) item.Fail("the keys are not in the order of time");
      curve._keys.push_back(std::move(key));
    }
  }
};

/// Frame times add up to a little less than they should; without this slack an animation could end a frame late.
inline constexpr float kAnimationSlackSeconds = 1e-4f;
/// What an animation lasts that is only a pose.
inline constexpr float kShortestAnimationSeconds = 1.f / 60;

}  // namespace shelvora
