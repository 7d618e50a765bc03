// A texture's pixels on the graphics device.
#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/sprite/texture.h"

namespace shelvora {

enum class TextureUse { Flat, OnMesh };

/// How a texture is read, as far as a device compiles a shader for it.
struct SamplerKind {
  bool alphaOnly = false;
  bool mipmapped = false;
  bool repeats = false;
  bool powerOfTwoWidth = false;
  bool powerOfTwoHeight = false;

  void Fields(FieldList& fields) {
    ADD_FIELDS(fields, alphaOnly, mipmapped, repeats, powerOfTwoWidth, powerOfTwoHeight);
  }
  auto operator<=>(const SamplerKind&) const = default;
};

/// Holds colours multiplied by their alpha, so that filtering draws no dark fringe round a shape. A picture that is
/// white all over, such as a glyph atlas, is held as its alpha alone, in a quarter of the memory.
class GpuTexture {
 public:
  /// Binds the texture, after bringing it up to date. `density` is the screen's pixels to the UI unit. Says whether it
  /// brought a new picture up. An SVG's picture is `rasterised` when given, as Texture::Rasterise made it.
  bool Bind(const Texture& texture, TextureUse use, float density, std::optional<Bitmap> rasterised = std::nullopt);
  /// The density at which Bind would rasterise the texture's SVG, if it would.
  std::optional<float> DensityToRasterise(const Texture& texture, TextureUse use, float density) const;
  /// Keeps the smaller levels that the device made for an SVG's picture in the shared cache, if it has not yet, so that
  /// a later run uploads them instead: a software rasteriser makes each level by a draw that it waits for. Reading them
  /// back costs about as much, so this is done in a frame that brings no picture up. Says whether it read any.
  bool KeepMipmaps(const Texture& texture);
  /// Makes and keeps them, in the current context, for the picture that the shared cache holds for the SVG of `svg` at
  /// `size`, unless it holds them already or the picture has none: for a context beside the renderer's, so that the
  /// renderer's first upload of the picture finds them.
  static void KeepMipmapsAhead(std::string_view svg, glm::ivec2 size);
  bool IsOpaque() const { return _opaque; }
  /// How a shader reads it.
  const SamplerKind& Kind() const { return _kind; }

  /// Makes the mipmaps of a tiny picture, for a device that prepares its way of making them at the first use (a
  /// software rasteriser takes 60 to 130 ms): done before the first frame, that first use costs no frame.
  static void MakeFirstMipmaps();
  /// The driver, its device and version, under which the mipmaps that it made are kept: another's filter may differ.
  static const std::string& DeviceName();
  /// Every kind that a picture may be held as for the use, the likeliest first: plain pictures before white ones and
  /// sizes that are not powers of two before those that are.
  static std::vector<SamplerKind> KindsFor(TextureUse use);

 private:
  /// What an upload reads of a picture's pixels, once: a large picture takes milliseconds to read through.
  struct Coverage {
    bool white = false;  ///< white all over, whatever its alpha
    bool opaque = false;
  };
  static Coverage CoverageOf(const Bitmap& bitmap);

  /// Premultiplies the colours, unless the picture is opaque or white.
  void Upload(Bitmap bitmap, bool repeats, const Texture* vector = nullptr);
  void UploadPixelsOf(const Texture& texture, bool repeats);
  /// Of colours premultiplied already, which keeps the coverage: it leaves an opaque pixel as it is and turns no pixel
  /// white.
  void Store(const Bitmap& bitmap, bool repeats, const Texture* vector, Coverage coverage);
  /// From those kept for the SVG, if the shared cache holds them.
  bool UploadKeptMipmaps(const Texture& vector);
  /// The smaller levels, one after another, unless the device cannot give them.
  std::optional<Bitmap> ReadMipmaps() const;
  void UploadWrittenRows(const Texture& texture);

  GlTexture _name;
  float _density = 0;  // 0 until the first upload
  std::uint32_t _revision = 0;
  bool _opaque = false;
  bool _white = false;
  bool _repeats = false;
  bool _mipmapsToKeep = false;
  glm::ivec2 _size{0};
  SamplerKind _kind;
};

}  // namespace shelvora
