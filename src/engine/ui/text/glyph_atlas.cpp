/*
 * Packs glyph pictures into one texture, row by row, and remembers where each one went. Find draws
 * a glyph at its first request and answers later ones from the map. Reserve never gives space
 * back, so a full atlas has to be replaced.
 */
#include "engine/ui/text/glyph_atlas.h"

namespace shelvora {
namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1024;
/// Clear texels around each glyph. Its quad takes in one of them, so that the edge can fade out.
constexpr int kMargin = 2;
constexpr Pixel kClear{255, 255, 255, 0};

Bitmap ToBitmap(const GlyphBitmap& glyph) {
  Bitmap bitmap(glyph.size.x, glyph.size.y, kClear);
  for (std::size_t i = 0; i < glyph.coverage.size(); ++i) bitmap.pixels[i].a = glyph.coverage[i];
  return bitmap;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : _texture(Bitmap(kWidth, kHeight, kClear)) {}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Typeface& face, const GlyphLook& look) {
  const std::pair key(&face, look);
  if (const auto known = _entries.find(key); known != _entries.end()) return &known->second;

  const GlyphBitmap glyph = face.Rasterise(look);
  const std::optional<glm::ivec2> cell = Reserve(glyph.size + 2 * kMargin);
  if (!cell) return nullptr;
  const glm::ivec2 topLeft = *cell + kMargin;
  _texture.Write(topLeft.x, topLeft.y, ToBitmap(glyph));

  const Rect box{glyph.bottomLeft - 1, glyph.size + 2};
  // Texture rows run downwards, so the height is negative. A 30 by 40 glyph at texel (2, 2) gets a
  // quad from (1, 43) up to (33, 1).
  const Vec2 bottomLeft(topLeft.x - 1, topLeft.y + glyph.size.y + 1);
  const Rect uv{bottomLeft / _texture.Size(), Vec2(box.size.x, -box.size.y) / _texture.Size()};
  return &_entries.emplace(key, Entry{box, uv}).first->second;
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(glm::ivec2 size) {
  // A cell 34 wide at x = 2030 would end at 2064, past 2048, so it opens a new row below the
  // tallest cell of this one.
  if (_cursor.x + size.x > kWidth) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
  if (size.x > kWidth || _cursor.y + size.y > kHeight) return std::nullopt;
  _rowHeight = std::max(_rowHeight, size.y);
  return std::exchange(_cursor, {_cursor.x + size.x, _cursor.y});
}

}  // namespace shelvora
