// A text as a row of glyphs, and its breaking into lines. Lengths are in units of the font size, so one shaping
// serves every size.
#pragma once

#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"

namespace shelvora {

struct ShapedGlyph {
  const Typeface* face = nullptr;
  Typeface::Glyph glyph;
  TextStyle style;
  bool isBlank = false;     ///< Counts for nothing at the end of a line.
  bool endsLine = false;    ///< A line feed.
  bool startsWord = false;  ///< A line may break before it.
};

struct TextLines {
  struct Line {
    std::size_t begin = 0;  ///< Of the glyphs.
    std::size_t end = 0;
    float width = 0;
  };

  std::vector<Line> lines;
  float width = 0;          ///< Of the widest line.
  bool splitsWord = false;  ///< A word was wider than a whole line.
};

/// The font must outlive it.
class ShapedText {
 public:
  ShapedText(const Font& font, const StyledText& text);

  const std::vector<ShapedGlyph>& Glyphs() const { return _glyphs; }
  /// The characters that no face of the font has.
  const std::u32string& Missing() const { return _missing; }
  /// Breaks at line feeds, and after spaces and hyphens or between CJK characters to stay within the width.
  TextLines BreakLines(float maxWidth) const;

 private:
  void AddRun(const Typeface& face, const StyledText& text, std::size_t begin, std::size_t end);
  float WidthOf(std::size_t begin, std::size_t end) const;

  std::vector<ShapedGlyph> _glyphs;
  std::u32string _missing;
};

}  // namespace shelvora
