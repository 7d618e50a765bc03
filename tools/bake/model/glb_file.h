// Baked models on disk: binary glTF 2.0 with one mesh of one indexed, vertex-coloured primitive.
#pragma once

#include <filesystem>

#include "bake/model/mesh.h"

namespace shelvora::bake {

/// Throws if the file cannot be written.
void WriteGlb(const Mesh& mesh, const std::filesystem::path& file);

/// Reads what WriteGlb wrote, and throws for other files.
Mesh ReadGlb(const std::filesystem::path& file);

}  // namespace shelvora::bake
