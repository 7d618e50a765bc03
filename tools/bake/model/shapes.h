// The shapes that model recipes are made of. docs/recipes.md lists their fields.
#pragma once

#include "bake/model/mesh.h"
#include "bake/model/part.h"

namespace shelvora::bake {

/// The closed solid that `part` describes, painted but not yet moved into place.
Mesh BuildShape(Part& part);

/// Small patches (eyes, seeds, dots), each lying on `surface` where that is nearest to the point given for it.
Mesh BuildSpots(Part& part, const Mesh& surface);

}  // namespace shelvora::bake
