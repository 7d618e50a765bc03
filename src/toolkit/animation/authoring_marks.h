// Marks that a template may carry for whoever authors its animations. The running game does nothing with them.
//
//     "AnimHelper": {}, "PreviewAnimator": {}
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class AnimHelper : public Component {};

class PreviewAnimator : public Component {};

}  // namespace shelvora
