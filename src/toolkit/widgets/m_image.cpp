/*
 * Registers the game's image component, which adds nothing to Image.
 */
#include "toolkit/widgets/m_image.h"

namespace shelvora {

REGISTER_COMPONENT(MImage);

}  // namespace shelvora
