// A mesh's stand-in for casting shadows.
#pragma once

#include "engine/render/mesh/mesh.h"

namespace shelvora {

/// A few ellipsoids that together have roughly the mesh's shape. Each is a square of the result whose four vertices
/// hold its centre as position, its radii as normal and their corner, from -1 to 1, as uv.
MeshData ShadowBlobsOf(const Mesh& mesh);

}  // namespace shelvora
