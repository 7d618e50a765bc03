// How long particle effects play, in seconds.
#pragma once

#include "engine/render/particles/particle_system.h"

namespace shelvora::ParticleSystemExtend {

/// What an effect that never ends, or is not there, answers.
inline constexpr float kNoDuration = -1;

/// With `allowLoop`, a looping system answers for one round.
float GetDuration(Ref<ParticleSystem> particle, bool allowLoop = false);
/// The longest duration among the object's systems.
float GetParticleDuration(Ref<Node> object, bool includeChildren = true, bool includeInactive = false,
                          bool allowLoop = false);

}  // namespace shelvora::ParticleSystemExtend
