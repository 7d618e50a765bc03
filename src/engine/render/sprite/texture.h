// Pictures that can be drawn: "<path>.svg", ".png" or ".jpg", or pixels that the program makes.
#pragma once

#include "engine/assets/resources.h"
#include "engine/render/sprite/bitmap.h"
#include "engine/render/sprite/svg_picture.h"

namespace shelvora {

/// Needs no display. An SVG is only rasterised when it is drawn or hit-tested, so it is cheap to load.
class Texture : public Owner {
 public:
  static Asset<Texture> Load(const std::string& path);
  /// From the bytes of a picture file of any of the three kinds. Throws ResourceError, naming `file`.
  static Asset<Texture> Decode(std::string bytes, const std::filesystem::path& file);

  Texture() = default;
  explicit Texture(Bitmap bitmap);

  /// That of its file, without folder and extension; empty for one made of pixels.
  std::string Name() const { return _file.stem().string(); }
  /// In UI units, which for anything but an SVG are its pixels.
  Vec2 Size() const { return _size; }
  /// The left, bottom, right and top slices in UI units, from an SVG's "data-border".
  Vec4 Border() const { return _border; }
  /// From 0 to 1. (0, 0) is the top left.
  float AlphaAt(Vec2 uv) const;
  /// Overwrites the pixels from (x, y) rightwards and down. Throws unless they all lie in a texture made of pixels.
  void Write(int x, int y, const Bitmap& region);

  // For the renderer.

  bool IsVector() const { return !_svg.text.empty(); }
  /// An icon of an SVG is often shown larger than it was drawn.
  bool IsIcon() const { return IsVector() && _svg.IsIcon(); }
  /// The picture of an SVG, at so many pixels to the UI unit; from the shared cache when it holds it.
  Bitmap Rasterise(float density) const;
  /// Whether the shared cache holds that picture, so that Rasterise only reads it.
  bool IsKeptAt(float density) const;
  /// The smaller levels that the graphics device named `device` made from the picture of `size`, one after another,
  /// as it reads them back, when the shared cache holds them: `pixels` in all.
  std::optional<Bitmap> KeptMipmaps(std::string_view device, glm::ivec2 size, std::size_t pixels) const;
  void KeepMipmaps(std::string_view device, glm::ivec2 size, const Bitmap& levels) const;
  /// What the shared cache keeps those levels under, for the SVG of `svg`.
  static std::string MipmapsKey(std::string_view svg, std::string_view device, glm::ivec2 size);
  /// The picture of any other texture.
  const Bitmap& Pixels() const { return _bitmap; }
  /// Counts the calls of Write.
  std::uint32_t Revision() const { return _revision; }
  /// The first row written since that revision, and the row after the last.
  std::pair<int, int> RowsWrittenSince(std::uint32_t revision) const;

 private:
  std::filesystem::path _file;
  SvgPicture _svg;
  Vec2 _size{0};
  Vec4 _border{0};
  mutable Bitmap _bitmap;  // of an SVG, made by the first hit test
  std::uint32_t _revision = 0;
  std::vector<std::uint32_t> _rowRevisions;
};

}  // namespace shelvora
