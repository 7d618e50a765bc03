/*
 * Fits a text into its rectangle and builds the quads for its glyphs, outline and shadow. Shaped()
 * caches the glyphs and Fitted() the size and line breaks for the current box; BuildMesh makes the
 * quads from both. Reshape drops the two caches and marks the mesh dirty. The text holds on to the
 * atlas that its quads refer to, so the font can start a new one meanwhile.
 */
#include "engine/ui/text/text.h"

namespace shelvora {
namespace {

// In units of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.94f;  // below the top of a line; capitals stand in its middle
constexpr float kLeading = 0.2f;    // empty above the first line and below the last, and so free to stick out

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr int kMaxPixelSize = 256;

/// Glyphs land anywhere between pixels. Drawn at twice the screen's density and averaged down by the texture
/// filter, they stay sharp there, and also while a tween enlarges them. A dense screen needs no such help.
float TexelsPerUnit(float pixelsPerUnit) { return std::max(std::min(2 * pixelsPerUnit, 2.f), pixelsPerUnit); }

float PixelsPerUnitAt(const Node& node) {
  const Ref<Canvas> canvas = Canvas::Of(node);
  return canvas ? canvas->PixelsPerUnit() : 1;
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  ADD_FIELDS(fields, _text, _font, _fontSize, _alignment, _lineSpacing, _wrap, _shrinkToFit, _minFontSize, _richText,
             _outlineColor, _outlineWidth, _shadowColor, _shadowOffset);
}

void Text::SetContent(std::string text) {
  // Setting the same text again keeps the shaping and the mesh.
  if (text == _text) return;
  _text = std::move(text);
  Reshape();
}

std::string Text::ShownContent() const { return EncodeUtf8(Styled().characters); }

void Text::SetFont(Asset<Font> font) {
  _font = std::move(font);
  Reshape();
}

void Text::SetRichText(bool richText) {
  _richText = richText;
  Reshape();
}

void Text::SetFontSize(float size) {
  _fontSize = size;
  Reshape();
}

Vec2 Text::EndPosition() const {
  const std::vector<TextLines::Line>& lines = Fitted().lines.lines;
  // The middle of a line is 0.94 - 0.6 = 0.34 of the font size above its baseline. The sum below
  // takes in trailing blanks, which the line's width leaves out.
  Vec2 end(0, kBaseline - kLineHeight / 2);
  for (std::size_t i = lines.back().begin; i < lines.back().end; ++i) end.x += Shaped().Glyphs()[i].glyph.advance;
  return LineStart(lines.size() - 1) + end * Fitted().size;
}

LayoutSize Text::Measure(int axis) const {
  if (_text.empty()) return {};
  if (axis == 0) return {.preferred = Shaped().BreakLines(kNoLimit).width * _fontSize};
  return {.preferred = HeightOf(FitAt(_fontSize, LocalRect().size).lines) * _fontSize};
}

void Text::DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) {
  if (_text.empty() || Alpha() <= 0) return;
  Change(_pixelsPerUnit, PixelsPerUnitAt(*Object()));
  // A rebuild refills _backing too, so the mesh must be current before the backing is drawn.
  const UiMesh& glyphs = CurrentMesh();
  // The backing shows through half-faded glyphs, so it fades faster than they do.
  Draw(_backing, list, alpha * Alpha() * alpha * Alpha(), clip);
  Draw(glyphs, list, alpha, clip);
}

void Text::BuildMesh(UiMesh& mesh) {
  _pixelsPerUnit = PixelsPerUnitAt(*Object());
  _backing.Clear();
  const bool hasBacking = _outlineWidth > 0 || _shadowColor.a > 0;
  // Fitted() also makes sure that _font is set, which addAll relies on. An outline of 4 at size 32
  // becomes 2 when the text shrinks to 16.
  const float outlineWidth = _outlineWidth * Fitted().size / _fontSize;
  UiMesh shapes;
  const auto addAll = [&] {
    _atlas = _font->Atlas();
    return AddGlyphs(mesh, 0) && (!hasBacking || AddGlyphs(shapes, outlineWidth));
  };
  if (!addAll()) {
    // Glyphs and backing must come from one atlas, since a text has one texture. So everything is
    // built again in an empty one.
    _font->StartNewAtlas();
    if (!addAll()) Errors::Report(Object()->Path() + ": the text has more glyphs than an atlas holds");
  }
  if (hasBacking) BuildBacking(std::move(shapes));
}

const ShapedText& Text::Shaped() const {
  if (!_font) _font = Font::Default();
  if (!_shaped) _shaped.emplace(*_font, Styled());
  return *_shaped;
}

const Text::Fit& Text::Fitted() const {
  const Vec2 box = LocalRect().size;
  if (_fit && _fit->box == box) return *_fit;
  _fit = FitAt(_fontSize, box);
  while (_shrinkToFit && _fit->overflows && _fit->size > _minFontSize) {
    // Ends exactly at the minimum: from 14.5 with a minimum of 14, the next size is 14, not 13.5.
    // Only the line breaks are made again, as shaping does not depend on the size.
    _fit = FitAt(std::max(_fit->size - 1, _minFontSize), box);
  }
  return *_fit;
}

Text::Fit Text::FitAt(float size, Vec2 box) const {
  constexpr float kTolerance = 0.01f;
  const Vec2 room = Vec2(box.x > 0 ? box.x : kNoLimit, box.y > 0 ? box.y : kNoLimit) / size;
  Fit fit{box, size, Shaped().BreakLines(_wrap ? room.x : kNoLimit)};
  // One line counts 1.2 less the leading of 0.2, so it fits a box as high as the font size.
  fit.overflows = fit.lines.splitsWord || fit.lines.width > room.x + kTolerance ||
                  HeightOf(fit.lines) - kLeading > room.y + kTolerance;
  return fit;
}

float Text::HeightOf(const TextLines& lines) const {
  return kLineHeight * (1 + _lineSpacing * static_cast<float>(lines.lines.size() - 1));
}

/// Where the line's baseline begins.
Vec2 Text::LineStart(std::size_t line) const {
  const Fit& fit = Fitted();
  const Rect rect = LocalRect();
  const Vec2 size = Vec2(fit.lines.lines[line].width, HeightOf(fit.lines)) * fit.size;
  const Vec2 before = (rect.size - size) * RoomBefore(_alignment);
  // At size 32 and spacing 1, the second baseline lies (0.94 + 1.2) * 32 = 68.48 below the top of
  // the text. It is subtracted because y points up.
  const float belowTop = (kBaseline + kLineHeight * _lineSpacing * static_cast<float>(line)) * fit.size;
  return {rect.min.x + before.x, rect.Max().y - before.y - belowTop};
}

void Text::Reshape() {
  // The fit holds indices into the shaped glyphs, so the two must go together.
  _shaped.reset();
  _fit.reset();
  MarkDirty();
}

/// Fills the mesh with a quad for each glyph; false when the atlas runs out of room.
bool Text::AddGlyphs(UiMesh& mesh, float outlineWidth) const {
  mesh.Clear();
  const Fit& fit = Fitted();
  // Size 32 at 1 pixel per unit is drawn at 64, so a texel is half a unit. Size 200 would need 400
  // but is held at 256, and the quads enlarge it.
  const int pixelSize = std::clamp<int>(std::lround(fit.size * TexelsPerUnit(_pixelsPerUnit)), 1, kMaxPixelSize);
  const float unitsPerTexel = fit.size / pixelSize;
  // Steps of half a texel keep down the number of looks in the atlas: 2.6 becomes 2.5.
  const float stroke = std::round(outlineWidth / unitsPerTexel * 2) / 2;

  for (std::size_t index = 0; index < fit.lines.lines.size(); ++index) {
    const TextLines::Line& line = fit.lines.lines[index];
    Vec2 pen = LineStart(index);
    for (const ShapedGlyph& shaped : std::span(Shaped().Glyphs()).subspan(line.begin, line.end - line.begin)) {
      const Vec2 origin = pen + shaped.glyph.offset * fit.size;
      pen.x += shaped.glyph.advance * fit.size;
      // The pen has already moved on; a blank takes no quad and no room in the atlas.
      if (shaped.isBlank) continue;
      const TextStyle& style = shaped.style;
      const auto* entry = _atlas->Find(*shaped.face, {shaped.glyph.id, pixelSize, stroke, style.bold, style.italic});
      if (!entry) return false;
      const Color color = style.color ? style.color->WithAlpha(style.color->a * Alpha()) : GetColor();
      mesh.AddRect({origin + entry->box.min * unitsPerTexel, entry->box.size * unitsPerTexel}, entry->uv, color);
    }
  }
  return true;
}

void Text::BuildBacking(UiMesh shapes) {
  ApplyEffects(shapes);
  const auto addLayer = [&](Color color, Vec2 offset) {
    // The indices go first, while the vertex count is still the base of this layer. After a first
    // layer of 8 vertices, index 0 becomes 8.
    for (const std::uint32_t index : shapes.indices) _backing.indices.push_back(_backing.vertices.size() + index);
    for (const FlatVertex& vertex : shapes.vertices) {
      _backing.vertices.push_back({vertex.position + Vec3(offset, 0), vertex.uv, color});
    }
  };
  if (_shadowColor.a > 0) addLayer(_shadowColor, _shadowOffset * Fitted().size / _fontSize);
  if (_outlineWidth > 0) addLayer(_outlineColor, Vec2(0));
}

}  // namespace shelvora
