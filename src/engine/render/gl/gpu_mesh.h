// A mesh's vertices on the graphics device.
#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh/mesh.h"

namespace shelvora {

class GpuMesh {
 public:
  /// Draws a part of the mesh with the current program, after bringing the vertices up to date. A mirrored one is
  /// drawn with each triangle's corners in the other order, so that its front faces stay clockwise.
  void Draw(const Mesh& mesh, const MeshData::Part& part, bool mirrored = false);

  /// How many bytes a vertex takes on the device.
  static std::size_t VertexSize();
  /// Feeds the attributes from the bound vertex buffer, laid out as a mesh's vertices are.
  static void SetAttributes();

 private:
  void Upload(const Mesh& mesh);

  GlVertexArray _layout;
  GlBuffer _vertices;
  GlBuffer _indices;
  std::optional<std::uint32_t> _revision;
};

}  // namespace shelvora
