/*
 * Appends quads as indexed triangles and can unroll them into plain vertices; AddRect works out
 * the corners and leaves the appending to AddQuad.
 */
#include "engine/ui/ui_mesh.h"

namespace shelvora {

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
}

void UiMesh::AddQuad(const std::array<FlatVertex, 4>& corners) {
  // The indices start after the vertices already present: with four there, the new ones are 4, 5,
  // 6, 6, 7, 4.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
}

void UiMesh::AddRect(const Rect& rect, const Rect& uv, Color color) {
  const auto at = [&](Vec2 fraction) {
    // With kWholeTexture the top left, fraction (0, 1), gets v = 1 - 1 = 0.
    return FlatVertex{Vec3(rect.min + rect.size * fraction, 0), uv.min + uv.size * fraction, color};
  };
  AddQuad({at({0, 1}), at({1, 1}), at({1, 0}), at({0, 0})});
}

std::vector<FlatVertex> UiMesh::TriangleStream() const {
  std::vector<FlatVertex> stream;
  stream.reserve(indices.size());
  for (const std::uint32_t index : indices) stream.push_back(vertices[index]);
  return stream;
}

}  // namespace shelvora
