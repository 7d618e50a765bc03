/*
 * The object's size follows the texture only when SetNativeSize is called, not when a texture is
 * set.
 */
#include "engine/ui/raw_image.h"

namespace shelvora {

REGISTER_COMPONENT(RawImage);

void RawImage::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  ADD_FIELDS(fields, _texture);
}

void RawImage::SetNativeSize() {
  if (_texture) RectOf(*this).SetSize(_texture->Size());
}

}  // namespace shelvora
