// The image of the game's screens.
#pragma once

#include "engine/ui/image.h"

namespace shelvora {

class MImage : public Image {};

}  // namespace shelvora
