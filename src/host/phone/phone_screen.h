// The phone's screen that a window stands for.
#pragma once

#include "engine/core/math.h"

namespace shelvora::host {

inline constexpr glm::ivec2 kDefaultScreenSize{540, 960};

/// A phone's density, whatever the monitor's is. The game divides drags by the density times the screen's height,
/// so with a constant one a drag across a part of the window turns the pile equally far at every size.
inline constexpr float kScreenDpi = 300;

}  // namespace shelvora::host
