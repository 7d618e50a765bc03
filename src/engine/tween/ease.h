// Eases: how progress follows time, for tweens and for the keys of animations.
#pragma once

#include "engine/core/fields/enum_names.h"

namespace shelvora {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCubic, OutCirc, InBack, OutBack, OutBounce };
ENUM_NAMES(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCubic, OutCirc, InBack, OutBack, OutBounce)

/// The progress at the fraction `t` of the time: exactly 0 at the start and exactly 1 at the end. The Back eases
/// leave that range in between.
float Eased(Ease ease, float t);

}  // namespace shelvora
