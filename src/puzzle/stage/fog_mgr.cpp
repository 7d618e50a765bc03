/*
 * Sets a linear pair of fog distances and a configurable colour for the renderer when Init is
 * called.
 */
#include "puzzle/stage/fog_mgr.h"

#include "engine/render/light.h"

namespace shelvora {
namespace {

constexpr float kFogStart = 22.2f;
constexpr float kFogEnd = 24.5f;

}  // namespace

REGISTER_COMPONENT(FogMgr);

void FogMgr::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _transparentCubeColor);
}

void FogMgr::Init() { Fog::Set(Fog{.color = _transparentCubeColor, .start = kFogStart, .end = kFogEnd}); }

}  // namespace shelvora
