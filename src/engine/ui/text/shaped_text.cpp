/*
 * Turns styled characters into glyphs and finds where lines end. The constructor picks a face for
 * each character and cuts the text into runs of one face and style; AddRun shapes a run and marks
 * its blanks, line feeds and places to break. BreakLines needs only those marks and the advances,
 * so it can be called for many widths without shaping again.
 */
#include "engine/ui/text/shaped_text.h"

namespace shelvora {
namespace {

constexpr std::u32string_view kBlanks = U" \t\r\n\u200B\u3000";
constexpr std::u32string_view kNeverStartLine = U"，。、！？：；）》」』】”’…～ー,.!?:;)%";
constexpr std::u32string_view kNeverEndLine = U"（《「『【“‘(";
/// A box made to a text's measure must hold it in spite of rounding.
constexpr float kTolerance = 1e-3f;

bool IsAmong(std::u32string_view set, char32_t character) { return set.find(character) != std::u32string_view::npos; }

bool IsCjk(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
         (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // These vetoes come first, so they hold between CJK characters too. Of several spaces only the
  // last allows a break, which keeps them all on the upper line.
  if (IsAmong(kBlanks, after) || IsAmong(kNeverStartLine, after) || IsAmong(kNeverEndLine, before)) return false;
  // A minus sign stays with its number: "-5" is not split, while "x-ray" may be.
  const bool beforeDigit = after >= U'0' && after <= U'9';
  return IsAmong(kBlanks, before) || (before == U'-' && !beforeDigit) || IsCjk(before) || IsCjk(after);
}

}  // namespace

ShapedText::ShapedText(const Font& font, const StyledText& text) {
  std::vector<const Typeface*> faces;
  for (const char32_t character : text.characters) {
    const Typeface* face = font.FaceFor(character);
    if (!face && !IsAmong(kBlanks, character)) _missing += character;
    faces.push_back(face ? face : &font.MainFace());
  }
  for (std::size_t begin = 0, end = 0; begin < faces.size(); begin = end) {
    while (end < faces.size() && faces[end] == faces[begin] && text.styles[end] == text.styles[begin]) ++end;
    AddRun(*faces[begin], text, begin, end);
  }
}

TextLines ShapedText::BreakLines(float maxWidth) const {
  TextLines result;
  std::size_t begin = 0;
  std::size_t wordStart = 0;
  float width = 0;
  const auto endLine = [&](std::size_t end) {
    result.lines.push_back({begin, end, WidthOf(begin, end)});
    result.width = std::max(result.width, result.lines.back().width);
    begin = wordStart = end;
    width = 0;
  };
  for (std::size_t i = 0; i < _glyphs.size();) {
    const ShapedGlyph& next = _glyphs[i];
    if (next.startsWord) wordStart = i;
    width += next.glyph.advance;
    // Blanks may hang over the edge. A line broken here has at least one glyph, so the loop gets
    // on even at width 0.
    if (width > maxWidth + kTolerance && !next.isBlank && i > begin) {
      result.splitsWord |= wordStart == begin;
      // Goes back to the last place to break. With advances of 1 and a width of 5, "aaa bbb"
      // overflows at glyph 5 and breaks at 4; the first line is 3 wide without its space.
      if (wordStart > begin) i = wordStart;
      endLine(i);
    } else {
      ++i;
      if (next.endsLine) endLine(i);
    }
  }
  // Runs for an empty text and after a final line feed too, so there is always a last line for
  // callers to use.
  endLine(_glyphs.size());
  return result;
}

void ShapedText::AddRun(const Typeface& face, const StyledText& text, std::size_t begin, std::size_t end) {
  const TextStyle& style = text.styles[begin];
  const std::u32string_view characters = text.characters;
  for (const Typeface::Glyph& glyph : face.Shape(characters.substr(begin, end - begin), style.bold)) {
    const std::size_t index = begin + glyph.character;
    _glyphs.push_back({.face = &face,
                       .glyph = glyph,
                       .style = style,
                       .isBlank = IsAmong(kBlanks, characters[index]),
                       .endsLine = characters[index] == U'\n',
                       .startsWord = index > 0 && MayBreakBetween(characters[index - 1], characters[index])});
  }
}

float ShapedText::WidthOf(std::size_t begin, std::size_t end) const {
  while (end > begin && _glyphs[end - 1].isBlank) --end;
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) width += _glyphs[i].glyph.advance;
  return width;
}

}  // namespace shelvora
