/*
 * Plays the effect found at a place; an index outside the places is ignored here, whereas
 * GetShelvesTransform throws for it.
 */
#include "puzzle/shelves/shelves_view.h"

#include "toolkit/effects/particle_system_info.h"

namespace shelvora {

REGISTER_COMPONENT(ShelvesView);

void ShelvesView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _positions);
}

void ShelvesView::PlayParticle(int index) const {
  if (index < 0 || index >= GetCount()) return;
  if (const auto effect = _positions[index]->GetComponentInChildren<ParticleSystemInfo>()) effect->PlayOnce();
}

}  // namespace shelvora
