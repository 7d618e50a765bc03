// Handles to tweens and sequences. tweens.h makes them.
#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/tween/ease.h"

namespace shelvora {

class Timeline;

/// Any Owner, given by pointer or by Ref.
struct TweenTarget {
  TweenTarget() = default;
  TweenTarget(const Owner* owner) : life(owner ? owner->Life() : Lifetime()) {}
  template <class T>
  TweenTarget(const Ref<T>& owner) : life(owner.Life()) {}

  Lifetime life;
};

inline constexpr int kLoopForever = -1;

/// A change over time. It plays by itself, from the next tween step on, and is gone once it has completed or
/// been killed; the handle then does nothing. Every operation is safe from inside any callback, and an error in
/// a callback is reported and goes no further.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

  /// OutQuad at first; Linear for a sequence, where it bends the time of all its parts.
  Tween SetEase(Ease ease) const;
  /// A wait before the start. It is not repeated by loops.
  Tween SetDelay(float seconds) const;
  /// How many times it plays, each time from the same start value; or kLoopForever.
  Tween SetLoops(int count) const;
  /// Tweens::Kill finds it by this target, and it is dropped when the target is gone.
  Tween SetTarget(TweenTarget target) const;
  Tween SetId(std::string id) const;
  /// With false it stays after completing, for Restart, until it is killed.
  Tween SetAutoKill(bool autoKill) const;

  /// Each of these replaces the earlier callback. OnStart comes after the delay, before the start value is read.
  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  Tween OnComplete(Action callback) const;

  Tween Pause() const;
  Tween Play() const;
  /// Plays from the beginning, and from the start value that it first read.
  void Restart() const;
  /// Ends it where it is, without completing.
  void Kill() const;

  /// Whether it still exists, playing or not.
  bool IsActive() const;
  bool IsPlaying() const;

 private:
  friend class Sequence;

  /// Null once the tween is gone.
  std::shared_ptr<Timeline> Live() const;

  std::weak_ptr<Timeline> _timeline;
};

/// Tweens, waits and callbacks on one timeline. Give a tween its delay and loops before adding it. From then on
/// it belongs to the sequence: killing its target or id no longer finds it. The setters of Tween answer a Tween,
/// so in a chain they come last.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// Starts the tween when all that was added so far has ended.
  Sequence Append(const Tween& tween) const;
  /// Starts the tween together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
};

}  // namespace shelvora
