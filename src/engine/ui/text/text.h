// Text in a rectangle. Besides a graphic's fields, with these defaults:
//
//     "Text": {"text": "", "font": "Fonts/Default", "fontSize": 32, "alignment": "Center", "lineSpacing": 1,
//              "wrap": true, "shrinkToFit": true, "minFontSize": 14, "richText": true, "raycastTarget": false,
//              "outlineColor": "#000000", "outlineWidth": 0, "shadowColor": "#00000000", "shadowOffset": [0, -3]}
//
// The alignments are TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom and BottomRight. One line needs
// a height of the font size, and each further one 1.2 times that. A side of 0 sets no limit. An outline of about
// an eighth of the font size looks good; the shadow is that of the outlined shape. See markup.h for the tags.
#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/shaped_text.h"

namespace shelvora {

/// Its mesh has a quad for each glyph, whose first two corners are the top edge. Mesh effects move the outline
/// and the shadow with the glyphs, but do not colour them.
class Text : public Graphic, public LayoutSource {
 public:
  Text() { SetRaycastTarget(false); }

  void Fields(FieldList& fields) override;

  const std::string& Content() const { return _text; }
  void SetContent(std::string text);
  /// The content without its tags.
  std::string ShownContent() const;
  void SetFont(Asset<Font> font);
  void SetRichText(bool richText);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }
  Color OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color color) { Change(_outlineColor, color); }
  Color ShadowColor() const { return _shadowColor; }
  void SetShadowColor(Color color) { Change(_shadowColor, color); }

  /// The font size after shrinking.
  float FittedSize() const { return Fitted().size; }
  int LineCount() const { return static_cast<int>(Fitted().lines.lines.size()); }
  /// Whether, even after shrinking, the text leaves its rectangle or a word has to be split.
  bool Overflows() const { return Fitted().overflows; }
  /// The characters that the font lacks, in UTF-8.
  std::string MissingCharacters() const { return EncodeUtf8(Shaped().Missing()); }
  /// Halfway up the last line, behind its last character; in the space of the object.
  Vec2 EndPosition() const;
  /// The width without wrapping, and the height at the present width; both at the full font size.
  LayoutSize Measure(int axis) const override;

  const Texture* MainTexture() const override { return _atlas ? &_atlas->Picture() : nullptr; }
  void DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) override;

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  struct Fit {
    Vec2 box{0};
    float size = 0;
    TextLines lines;
    bool overflows = false;
  };

  StyledText Styled() const { return _richText ? ParseMarkup(_text) : PlainText(_text); }
  const ShapedText& Shaped() const;
  const Fit& Fitted() const;
  Fit FitAt(float size, Vec2 box) const;
  float HeightOf(const TextLines& lines) const;
  Vec2 LineStart(std::size_t line) const;
  void Reshape();
  bool AddGlyphs(UiMesh& mesh, float outlineWidth) const;
  void BuildBacking(UiMesh shapes);

  std::string _text;
  mutable Asset<Font> _font;  // the default is loaded when it is first needed
  float _fontSize = 32;
  Alignment _alignment = Alignment::Center;
  float _lineSpacing = 1;
  bool _wrap = true;
  bool _shrinkToFit = true;
  float _minFontSize = 14;
  bool _richText = true;
  Color _outlineColor = kBlack;
  float _outlineWidth = 0;
  Color _shadowColor{0, 0, 0, 0};
  Vec2 _shadowOffset{0, -3};

  mutable std::optional<ShapedText> _shaped;
  mutable std::optional<Fit> _fit;
  std::shared_ptr<GlyphAtlas> _atlas;
  UiMesh _backing;  // the shadow, then the outline
  float _pixelsPerUnit = 0;
};

}  // namespace shelvora
