/*
 * Opens a font file with FreeType for its outlines and with HarfBuzz for shaping. Shape turns
 * characters into glyph indices, advances and offsets in units of the font size; Rasterise draws
 * one such glyph at a pixel size, thickened, slanted or stroked as asked. Both use ExtraWeight, so
 * the spacing follows the thickness. Rasterise works in the face's single glyph slot, so calls on
 * one typeface must not overlap, although it is const.
 */
#include "engine/ui/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/assets/resources.h"

namespace shelvora {
namespace {

constexpr float kBoldWeight = 0.03f;
// In 16.16 fixed point 0x3400 is about 0.203, so a point 32 above the baseline moves 6.5 to the
// right, and the baseline stays.
constexpr FT_Matrix kItalicSlant{0x10000, 0x3400, 0, 0x10000};

// The release function is part of the type, so a handle needs no room for it; a null handle
// releases nothing.
template <class T, auto kRelease>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(kRelease), kRelease>>;
using GlyphHandle = Handle<FT_GlyphRec, FT_Done_Glyph>;

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

FT_Outline& OutlineOf(const GlyphHandle& glyph) { return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline; }

/// The band that a round pen leaves along the edges of the glyph in the slot.
GlyphHandle Stroke(FT_GlyphSlot slot, float radius) {
  FT_Stroker stroker = nullptr;
  FT_Glyph glyph = nullptr;
  if (FT_Stroker_New(slot->library, &stroker) != 0) return nullptr;
  const Handle<FT_StrokerRec_, FT_Stroker_Done> strokerOwner(stroker);
  if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
  FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Frees the plain copy and puts the stroked glyph in its place, so the handle may take the
  // pointer only afterwards.
  FT_Glyph_Stroke(&glyph, stroker, true);
  return GlyphHandle(glyph);
}

GlyphBitmap BitmapAround(const FT_Outline& outline) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  // Rounding outwards keeps partly covered pixels: -70 to 650 in 64ths becomes -2 to 11, which is
  // 13 pixels.
  const glm::ivec2 min = glm::floor(Vec2(box.xMin, box.yMin) / 64.f);
  const glm::ivec2 size = glm::ivec2(glm::ceil(Vec2(box.xMax, box.yMax) / 64.f)) - min;
  return {size, min, std::vector<std::uint8_t>(size.x * size.y)};
}

/// Adds the outline's shape to what the bitmap covers.
void Fill(FT_Library library, FT_Outline& outline, GlyphBitmap& bitmap) {
  std::vector<std::uint8_t> coverage(bitmap.coverage.size());
  const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.size.y),
                         .width = static_cast<unsigned>(bitmap.size.x),
                         .pitch = bitmap.size.x,
                         .buffer = coverage.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  // Moves the outline itself, so the same outline cannot be filled a second time.
  FT_Outline_Translate(&outline, -ToFixed(bitmap.bottomLeft.x), -ToFixed(bitmap.bottomLeft.y));
  FT_Outline_Get_Bitmap(library, &outline, &target);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // The band lies on both sides of the edge and overlaps the shape inside it, so the sum is
    // capped: 200 + 100 gives 255.
    bitmap.coverage[i] = std::min(bitmap.coverage[i] + coverage[i], 255);
  }
}

}  // namespace

struct Typeface::Handles {
  // Members are destroyed in reverse order. The library must go last, because it would free a face
  // that is still open.
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;
  Handle<FT_FaceRec, FT_Done_Face> face;
  Handle<hb_font_t, hb_font_destroy> shaper;
};

Typeface::Typeface(const std::filesystem::path& file, float embolden)
    : _handles(std::make_unique<Handles>()), _embolden(embolden) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw ResourceError(file, "FreeType does not start");
  _handles->library.reset(library);
  FT_Face face = nullptr;
  const FT_Error error = FT_New_Face(library, file.c_str(), 0, &face);
  _handles->face.reset(face);
  if (error != 0 || !FT_IS_SCALABLE(face)) throw ResourceError(file, "not a scalable font");

  const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
  // Index 0 is also the face that FreeType opened, so glyph indices agree. HarfBuzz counts
  // references, so the shaper keeps the tables and the data after these handles go.
  const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  _handles->shaper.reset(hb_font_create(tables.get()));
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(_handles->face.get(), character) != 0; }

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text, bool bold) const {
  // Thickened ligatures would run into blots.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
  const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const std::vector<std::uint32_t> characters(text.begin(), text.end());
  hb_buffer_add_utf32(buffer.get(), characters.data(), characters.size(), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Fills in only what is unset, so the direction stays left to right for every script.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_handles->shaper.get(), buffer.get(), &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float unitsPerEm = _handles->face->units_per_EM;
  // A face has room between its letters for a little thickening, but not for bold as well.
  const float tracking = ExtraWeight(bold) - _embolden / 2;
  std::vector<Glyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    const float advance = positions[i].x_advance / unitsPerEm;
    // A mark without an advance stays on its letter. With an embolden of 0.03, an advance of 0.6
    // becomes 0.615, or 0.645 in bold.
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, advance > 0 ? advance + tracking : 0,
                      Vec2(positions[i].x_offset, positions[i].y_offset) / unitsPerEm});
  }
  return glyphs;
}

GlyphBitmap Typeface::Rasterise(const GlyphLook& look) const {
  const FT_Face face = _handles->face.get();
  if (FT_Set_Pixel_Sizes(face, 0, look.pixelSize) != 0) return {};
  // Leaving out embedded bitmaps makes sure that the slot holds an outline, which all the steps
  // below need.
  if (FT_Load_Glyph(face, look.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline& shape = face->glyph->outline;
  if (shape.n_points == 0) return {};

  const FT_Pos weight = ToFixed(ExtraWeight(look.bold) * look.pixelSize);
  FT_Outline_Embolden(&shape, weight);
  FT_Outline_Translate(&shape, -weight / 4, -weight / 2);  // it grows up and to the right
  if (look.italic) FT_Outline_Transform(&shape, &kItalicSlant);

  // The stroke comes last, so that it follows the thickened and slanted shape. The band reaches
  // further out than the shape and so sets the size of the bitmap for both.
  const GlyphHandle band = look.stroke > 0 ? Stroke(face->glyph, look.stroke) : nullptr;
  GlyphBitmap bitmap = BitmapAround(band ? OutlineOf(band) : shape);
  if (band) Fill(_handles->library.get(), OutlineOf(band), bitmap);
  Fill(_handles->library.get(), shape, bitmap);
  return bitmap;
}

float Typeface::ExtraWeight(bool bold) const { return _embolden + (bold ? kBoldWeight : 0); }

}  // namespace shelvora
