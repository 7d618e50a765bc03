/*
 * Plays, pauses and stops the particle system on its object and records this in status, which the
 * timed stops consult. PlayOnce plays and then leaves the stop to AddDuration, whose delayed call
 * ends in Stop. Stop reports completion at once, or with isDestroy after the fade-out, and a
 * report uses up the callback.
 */
#include "toolkit/effects/particle_system_info.h"

#include "toolkit/scene/particle_system_extend.h"
#include "toolkit/tween/tween_extend.h"

namespace shelvora {
namespace {

constexpr float kFadeOutSeconds = 2;

}  // namespace

REGISTER_COMPONENT(ParticleSystemInfo);

void ParticleSystemInfo::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, status);
}

void ParticleSystemInfo::OnCreate() {
  if (status == ParticleSystemStatus::Playing) return;
  // Systems start by themselves when they are enabled, which comes after this.
  for (const Ref<ParticleSystem>& system : Object()->GetComponentsInChildren<ParticleSystem>()) {
    system->Settings().playOnEnable = false;
  }
  if (status == ParticleSystemStatus::Pause) {
    Pause();
  } else {
    Stop();
  }
}

void ParticleSystemInfo::OnTeardown() { Tweens::Kill(Object()); }

void ParticleSystemInfo::Play(bool withChildren) {
  status = ParticleSystemStatus::Playing;
  Particle()->Play(withChildren);
}

void ParticleSystemInfo::Pause(bool withChildren) {
  status = ParticleSystemStatus::Pause;
  Particle()->Pause(withChildren);
}

void ParticleSystemInfo::Stop(bool isDestroy, bool withChildren) {
  Particle()->Stop(withChildren);
  if (isDestroy) {
    const Action vanish = Bind(this, [this] {
      Object()->Destroy();
      ReportCompletion();
    });
    TweenExtend::DelayCall(Object(), kFadeOutSeconds, vanish);
  } else {
    status = ParticleSystemStatus::Stop;
    ReportCompletion();
  }
}

void ParticleSystemInfo::PlayOnce(bool isDestroy, float offset, bool withChildren) {
  Play(withChildren);
  // A play time of 1.5 s and an offset of 0.5 stop the effect after 2 s.
  AddDuration(ParticleSystemExtend::GetParticleDuration(Object()) + offset, isDestroy, withChildren);
}

void ParticleSystemInfo::AddDuration(float duration, bool isDestroy, bool withChildren) {
  const Action stopIfPlaying = Bind(this, [this, isDestroy, withChildren] {
    // An effect that is paused or already stopped when the delay ends is left alone.
    if (status == ParticleSystemStatus::Playing) Stop(isDestroy, withChildren);
  });
  // Ends the delayed calls bound to the object, so a destruction that Stop has pending is called
  // off too.
  Tweens::Kill(Object());
  TweenExtend::DelayCall(Object(), duration, stopIfPlaying);
}

void ParticleSystemInfo::SetPosition(Vec3 position, bool isLocal) {
  if (isLocal) {
    Object()->SetLocalPosition(position);
  } else {
    Object()->SetPosition(position);
  }
}

}  // namespace shelvora
