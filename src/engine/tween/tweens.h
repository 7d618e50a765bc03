// The tween engine: making tweens, and finding them again to kill them. ui_tweens.h adds fades and colours.
//
// All tweens advance once a frame, in the order of their making, after the components' updates and before the
// routines. One made during that step waits for the next. A tween reads its start value when it starts. The
// object that it changes is its target until SetTarget names another, and it never outlives that object.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/rect_node.h"
#include "engine/tween/tween.h"

namespace shelvora {

enum class Turn {
  Shortest,
  /// Runs through the Euler angles themselves, so that 0 to -360 is a whole turn.
  Beyond360,
};

struct ShakeSettings {
  /// The reach along each axis.
  Vec3 strength{1};
  /// Jolts a second.
  int vibrations = 10;
  /// By how many degrees a jolt may stray from going straight back.
  float randomness = 90;
  bool fadeOut = true;
};

namespace Tweens {

/// Shows the eased progress, from 0 to 1.
using Writer = std::function<void(float progress)>;
/// Runs when the tween starts: it reads the start value and answers the writer.
using Starter = std::function<Writer()>;

/// The general form, on which all others are built. Neither function is called once `subject` is gone.
Tween Animate(TweenTarget subject, float seconds, Starter starter);

/// From what `get` answers at the start to `to`, through `set`. T is float, a vector or Color.
template <class T, class Getter, class Setter>
Tween To(TweenTarget subject, Getter get, Setter set, T to, float seconds) {
  static_assert(!std::integral<T>, "Use a float, or IntValue.");
  return Animate(subject, seconds, [=]() -> Writer {
    return [=, from = T(get())](float progress) {
      if constexpr (std::same_as<T, Color>) {
        set(Lerp(from, to, progress));
      } else {
        set(progress == 1 ? to : from + (to - from) * progress);
      }
    };
  });
}

/// Hands the value to `callback` at every step. These have no target, but end with the callback's owner.
Tween Value(float from, float to, float seconds, Callback<void(float)> callback);
/// The same, rounded to the nearest whole number.
Tween IntValue(int from, int to, float seconds, Callback<void(int)> callback);
/// Changes nothing; it is there for its callbacks.
Tween Wait(float seconds);
/// An empty one completes on its first step.
Sequence NewSequence();

Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
Tween LocalMoveX(Ref<Node> node, float to, float seconds);
Tween LocalMoveY(Ref<Node> node, float to, float seconds);
Tween AnchoredMoveY(Ref<RectNode> node, float to, float seconds);
/// Hops to a local position in `jumps` arcs, each `height` high. Linear at first.
Tween LocalJump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds);
Tween LocalRotate(Ref<Node> node, Vec3 toEulerAngles, float seconds, Turn turn = Turn::Shortest);
Tween Scale(Ref<Node> node, Vec3 to, float seconds);
Tween Scale(Ref<Node> node, float to, float seconds);
Tween ScaleY(Ref<Node> node, float to, float seconds);

// These add to whatever else changes the object meanwhile, so several may run at once.

Tween LocalMoveBy(Ref<Node> node, Vec3 offset, float seconds);
Tween ScaleBy(Ref<Node> node, Vec3 amount, float seconds);
/// Jolts the local position about, and ends where it began.
Tween Shake(Ref<Node> node, float seconds, const ShakeSettings& shake);

/// Kills, without completing them, the tweens and sequences with this very target, or with this id.
void Kill(TweenTarget target);
void Kill(std::string_view id);
/// The tweens and sequences that exist; a sequence counts as one.
int Count();
/// Makes room ahead of time. It is no limit.
void SetCapacity(int tweens, int sequences);

// For the engine.
void Step(float seconds);
void Stop();

}  // namespace Tweens
}  // namespace shelvora
