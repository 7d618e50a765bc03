#include "toolkit/scene/particle_system_extend.h"

namespace shelvora::ParticleSystemExtend {

float GetDuration(Ref<ParticleSystem> particle, bool allowLoop) {
  const ParticleSettings& settings = particle->Settings();
  if (!settings.emission) return 0;
  if (settings.loop && !allowLoop) return kNoDuration;
  const bool onlyBursts = settings.rate <= 0;
  return settings.delay + (onlyBursts ? settings.lifetime.max : std::max(settings.duration, settings.lifetime.max));
}

float GetParticleDuration(Ref<Node> object, bool includeChildren, bool includeInactive, bool allowLoop) {
  const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
  const std::vector<Ref<ParticleSystem>> systems = includeChildren
                                                       ? object->GetComponentsInChildren<ParticleSystem>(inactive)
                                                       : object->GetComponents<ParticleSystem>();
  float longest = kNoDuration;
  for (const Ref<ParticleSystem>& system : systems) longest = std::max(longest, GetDuration(system, allowLoop));
  return longest;
}

}  // namespace shelvora::ParticleSystemExtend
