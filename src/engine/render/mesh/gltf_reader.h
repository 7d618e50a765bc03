// Reads binary glTF models.
#pragma once

#include "engine/render/mesh/mesh.h"

namespace shelvora {

/// All triangles of the file's scene as one mesh, with z negated, as glTF is right-handed. Of the materials, the
/// base colours and their textures are kept. Throws ResourceError.
MeshData ReadGltf(const std::filesystem::path& file);

}  // namespace shelvora
