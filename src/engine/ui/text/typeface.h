// One font file: HarfBuzz shapes text with it and FreeType draws its glyphs.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace shelvora {

/// One way to draw one glyph of a typeface.
struct GlyphLook {
  std::uint32_t glyph = 0;
  int pixelSize = 0;
  float stroke = 0;  ///< How many pixels the shape is grown by on every side.
  bool bold = false;
  bool italic = false;

  auto operator<=>(const GlyphLook&) const = default;
};

struct GlyphBitmap {
  glm::ivec2 size{0};
  glm::ivec2 bottomLeft{0};            ///< Seen from the pen.
  std::vector<std::uint8_t> coverage;  ///< Row by row from the top.
};

class Typeface {
 public:
  /// Lengths are in units of the font size.
  struct Glyph {
    std::uint32_t id = 0;
    std::size_t character = 0;  ///< The index of the first character that it stands for.
    float advance = 0;
    Vec2 offset{0};
  };

  /// `embolden` thickens strokes by that part of the font size. Throws ResourceError for a file that is no font.
  Typeface(const std::filesystem::path& file, float embolden);
  ~Typeface();

  bool Has(char32_t character) const;
  std::vector<Glyph> Shape(std::u32string_view text, bool bold) const;
  GlyphBitmap Rasterise(const GlyphLook& look) const;

 private:
  struct Handles;

  float ExtraWeight(bool bold) const;

  std::unique_ptr<Handles> _handles;
  float _embolden;
};

}  // namespace shelvora
