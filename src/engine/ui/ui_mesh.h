// The triangles of a graphic, in the space of its object.
#pragma once

#include <array>

#include "engine/render/draw_list.h"

namespace shelvora {

struct UiMesh {
  /// The texture coordinates of a whole picture. The size is negative because v runs downwards.
  static inline const Rect kWholeTexture{{0, 1}, {1, -1}};

  std::vector<FlatVertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear();
  /// Adds the corners and the triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(const std::array<FlatVertex, 4>& corners);
  /// Adds a quad whose corners run clockwise from the top left. `uv.min` lies at `rect.min`, the bottom left.
  void AddRect(const Rect& rect, const Rect& uv, Color color);

  /// Three vertices for each triangle.
  std::vector<FlatVertex> TriangleStream() const;
};

}  // namespace shelvora
