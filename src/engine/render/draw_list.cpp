/*
 * Merges meshes into shared vertex and index arrays, split into batches by paint, with positions
 * already in world space.
 */
#include "engine/render/draw_list.h"

namespace shelvora {

void DrawList::Add(const Paint& paint, std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices,
                   const Mat4& toWorld, float alpha) {
  if (indices.empty()) return;
  // Only the last batch can grow, which keeps the drawing order: paints A, B, A make three
  // batches.
  if (_batches.empty() || _batches.back().paint != paint) {
    _batches.push_back({paint, static_cast<std::uint32_t>(_indices.size())});
  }
  _batches.back().indexCount += indices.size();
  // Taken before the vertices are appended: with 4 stored, index 2 becomes 6.
  const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
  for (const std::uint32_t index : indices) _indices.push_back(firstVertex + index);
  for (const auto& [position, uv, color] : vertices) {
    _vertices.push_back({Vec3(toWorld * Vec4(position, 1)), uv, color.WithAlpha(color.a * alpha)});
  }
}

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

}  // namespace shelvora
