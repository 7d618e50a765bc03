/*
 * Registers the component and lists its sprite after the base's fields.
 */
#include "engine/render/sprite/sprite_renderer.h"

namespace shelvora {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _sprite);
}

}  // namespace shelvora
