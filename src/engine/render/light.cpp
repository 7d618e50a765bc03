/*
 * Keeps the enabled lights in order, so that when the newest is disabled the one before it takes
 * over; the fog is a separate global value.
 */
#include "engine/render/light.h"

namespace shelvora {
namespace {

std::vector<Ref<Light>> runningLights;
std::optional<Fog> currentFog;

}  // namespace

REGISTER_COMPONENT(Light);

Lighting Light::Current() {
  if (runningLights.empty()) return {};
  Lighting lighting = runningLights.back()->_lighting;
  // Taken at each call, so it follows the object as it turns.
  lighting.direction = runningLights.back()->Object()->Forward();
  return lighting;
}

void Light::Fields(FieldList& fields) {
  Component::Fields(fields);
  _lighting.Fields(fields);
}

void Light::OnEnable() { runningLights.emplace_back(this); }
void Light::OnDisable() { std::erase(runningLights, this); }

void Fog::Set(std::optional<Fog> fog) { currentFog = fog; }
std::optional<Fog> Fog::Current() { return currentFog; }

}  // namespace shelvora
