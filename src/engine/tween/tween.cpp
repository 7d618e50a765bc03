/*
 * Passes each call on a handle to the timeline behind it, as long as that is alive. Handles hold
 * only a weak pointer, so they keep no tween going, and a call on one that has ended does nothing.
 * Setters answer a copy that points to the same timeline, which is what makes chains work.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"

namespace shelvora {

// The shared pointer keeps the timeline in memory for the length of the call. One that was killed,
// or whose subject or target is gone, counts as ended even while the engine's list still holds it.
std::shared_ptr<Timeline> Tween::Live() const {
  const std::shared_ptr<Timeline> timeline = _timeline.lock();
  return timeline && timeline->IsAlive() ? timeline : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto timeline = Live()) timeline->settings.ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // A negative delay becomes zero.
  if (const auto timeline = Live()) timeline->settings.delay = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::SetLoops(int count) const {
  // A sequence reads delay and loops when the tween is added, so changing them later does not move
  // what follows.
  if (const auto timeline = Live()) timeline->settings.loops = count;
  return *this;
}

Tween Tween::SetTarget(TweenTarget target) const {
  if (const auto timeline = Live()) timeline->settings.target = target.life;
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (const auto timeline = Live()) timeline->settings.id = std::move(id);
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  if (const auto timeline = Live()) timeline->settings.autoKill = autoKill;
  return *this;
}

Tween Tween::OnStart(Action callback) const {
  if (const auto timeline = Live()) timeline->settings.onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Action callback) const {
  if (const auto timeline = Live()) timeline->settings.onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  if (const auto timeline = Live()) timeline->settings.onComplete = std::move(callback);
  return *this;
}

Tween Tween::Pause() const {
  if (const auto timeline = Live()) timeline->settings.paused = true;
  return *this;
}

Tween Tween::Play() const {
  if (const auto timeline = Live()) timeline->settings.paused = false;
  return *this;
}

void Tween::Restart() const {
  // Has an effect after completion only if auto-kill was off, since otherwise the timeline is dead
  // by then.
  if (const auto timeline = Live()) timeline->Restart();
}

void Tween::Kill() const {
  if (const auto timeline = Live()) timeline->Kill();
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
  const auto timeline = Live();
  return timeline && timeline->IsPlaying();
}

Sequence Sequence::Append(const Tween& tween) const {
  // A tween that has ended comes as null, and no part is added for it.
  if (const auto timeline = Live()) timeline->Append(tween.Live());
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (const auto timeline = Live()) timeline->Join(tween.Live());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(Tweens::Wait(seconds)); }

Sequence Sequence::AppendCallback(Action callback) const {
  // The callback is the completion of a wait of no length, so it runs when the sequence's time
  // reaches that point.
  return Append(Tweens::Wait(0).OnComplete(std::move(callback)));
}

}  // namespace shelvora
