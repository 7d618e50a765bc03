/*
 * Starts ready-made fades, jumps, spins and pops on the element that carries the component. The
 * base class calls the virtual Fade on the first frame, while the spin and the pop build a new
 * tween at each enabling. The jump keeps one sequence, which Play rewinds and builds again after a
 * kill. Each component holds its tween so that disabling can kill it.
 */
#include "toolkit/tween/auto_tweens.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/tween/tween_extend.h"

namespace shelvora {
namespace {

constexpr float kJumpRestSeconds = 2;
constexpr float kPopOvershoot = 0.1f;
constexpr float kPopHoldSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(TweenFadeByCanvasGroup);
REGISTER_COMPONENT(TweenFadeByGraphic);
REGISTER_COMPONENT(TweenJump);
REGISTER_COMPONENT(TweenRotate);
REGISTER_COMPONENT(TweenScale);

void TweenFadeBase::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _fDelay, _fAlphaStart, _fAlphaEnd);
}

Tween TweenFadeByCanvasGroup::Fade(float from, float to, float seconds) {
  const Ref<CanvasGroup> group = Object()->GetOrAddComponent<CanvasGroup>();
  // Tweens::Fade takes only an end value, so the start alpha has to be in place first.
  group->SetAlpha(from);
  return Tweens::Fade(group, to, seconds);
}

Tween TweenFadeByGraphic::Fade(float from, float to, float seconds) {
  const Ref<Graphic> graphic = GetComponent<Graphic>();
  return graphic ? TweenExtend::TweenFade(graphic, from, to, seconds) : Tween();
}

void TweenJump::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _bEnablePlay, _fPower, _nNumber, _fDuration, _bLoop, _curve);
}

void TweenJump::OnCreate() {
  // Must come before BuildSequence, which uses the spot as the landing point.
  _v3OriginPosition = Object()->LocalPosition();
  BuildSequence();
}

void TweenJump::OnEnable() {
  if (_bEnablePlay) Play();
}

void TweenJump::OnDisable() {
  Stop();
  // Once killed, the sequence counts as inactive, so the next Play builds one with the origin of
  // that moment.
  _sequence.Kill();
}

void TweenJump::BuildSequence() {
  _sequence = Tweens::NewSequence()
                  .Append(Tweens::LocalJump(Object(), _v3OriginPosition, _fPower, _nNumber, _fDuration).SetEase(_curve))
                  .AppendInterval(kJumpRestSeconds)
                  .SetLoops(_bLoop ? kLoopForever : 1)
                  .SetId("TweenAnimations.TweenJumpLoop")
                  .SetAutoKill(false)
                  .SetTarget(this);
}

void TweenJump::Play() {
  // While disabled nothing is built, since OnDisable has already run and would not kill it.
  if (!_sequence.IsActive() && IsRunning()) BuildSequence();
  _sequence.Restart();
}

void TweenJump::Stop() {
  _sequence.Pause();
  Object()->SetLocalPosition(_v3OriginPosition);
}

void TweenRotate::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _vRotate, _fDelay);
}

void TweenRotate::OnEnable() {
  Object()->SetLocalRotation(_startRotation);
  // Beyond360 keeps the default -360 a full turn, although it ends at the rotation it began with;
  // in 3 s that is 120 degrees a second.
  _tween = Tweens::LocalRotate(Object(), _vRotate, _fDelay, Turn::Beyond360)
               .SetEase(Ease::Linear)
               .SetLoops(kLoopForever)
               .SetId("TweenRotateLoop");
}

void TweenScale::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _fDelay, _fWait, _fStart, _fEnd, _bLoop);
}

void TweenScale::OnEnable() {
  const auto scaleTo = [&](float scale) { return Tweens::Scale(Object(), Vec3(scale, scale, 1), _fDelay); };
  ComponentExtend::SetScale(this, _fStart);
  _sequence = Tweens::NewSequence();
  // With the defaults it grows from 0 to 1.1 in 0.3 s, holds for 0.1 s and shrinks to 1 in another
  // 0.3 s.
  _sequence.Append(scaleTo(_fEnd + kPopOvershoot)).AppendInterval(kPopHoldSeconds).Append(scaleTo(_fEnd));
  _sequence.SetId("TweenScale_Start");
  if (_bLoop) _sequence.AppendInterval(_fWait).SetLoops(kLoopForever);
}

}  // namespace shelvora
