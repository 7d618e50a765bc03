// Colours written as in HTML.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace shelvora::ColorExtend {

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour's name. Anything else is opaque white.
Color ToColor(std::string_view str);

}  // namespace shelvora::ColorExtend
