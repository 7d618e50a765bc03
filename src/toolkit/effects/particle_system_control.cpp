/*
 * Plays a particle effect and, from the component's first frame, waits and then hides or destroys
 * its object. With the operate type None no wait starts, so the callback given to Play is never
 * called.
 */
#include "toolkit/effects/particle_system_control.h"

#include "toolkit/scene/particle_system_extend.h"

namespace shelvora {

REGISTER_COMPONENT(ParticleSystemControl);

void ParticleSystemControl::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _kOperateType, _fDelay);
}

void ParticleSystemControl::Play(Action callback) {
  _funcComplete = std::move(callback);
  Object()->SetActive(true);
  for (const Ref<ParticleSystem>& system : Object()->GetComponentsInChildren<ParticleSystem>()) system->Play();
}

void ParticleSystemControl::OnFirstFrame() {
  if (_kOperateType != ParticleSystemOperateType::None) StartRoutine(WaitAndClear());
}

Routine ParticleSystemControl::WaitAndClear() {
  const float seconds = _fDelay == 0 ? ParticleSystemExtend::GetParticleDuration(Object()) : _fDelay;
  co_await Seconds{seconds};
  // Called before the object goes, so the callback still finds it in place.
  _funcComplete();
  if (_kOperateType == ParticleSystemOperateType::Destroy) {
    Object()->Destroy();
  } else {
    Object()->SetActive(false);
  }
}

}  // namespace shelvora
