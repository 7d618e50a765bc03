// A texture that glyphs are drawn into as texts need them, so that many texts share one draw call.
#pragma once

#include <map>

#include "engine/render/sprite/texture.h"
#include "engine/ui/text/typeface.h"

namespace shelvora {

class GlyphAtlas {
 public:
  struct Entry {
    Rect box;  ///< In texels, seen from the pen.
    Rect uv;   ///< As UiMesh::AddRect takes it.
  };

  GlyphAtlas();

  const Texture& Picture() const { return _texture; }
  /// Draws the glyph if it is new. Null when there is no room for it.
  const Entry* Find(const Typeface& face, const GlyphLook& look);

 private:
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);

  Texture _texture;
  std::map<std::pair<const Typeface*, GlyphLook>, Entry> _entries;
  glm::ivec2 _cursor{0};  // glyphs stand in rows from the top left
  int _rowHeight = 0;
};

}  // namespace shelvora
