/*
 * Loads pictures and hands out their pixels. Bitmap files are decoded at once, while an SVG keeps
 * only its text, size and border until its pixels are wanted; those come from the shared raster
 * cache, or are rasterised and put there. Textures made of pixels can be overwritten, and each
 * write stamps its rows with a new revision, so a reader can fetch what changed since it last
 * looked.
 */
#include "engine/render/sprite/texture.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/sprite/raster_cache.h"

namespace shelvora {

Asset<Texture> Texture::Load(const std::string& path) {
  const auto file = Resources::Find(path, {".png", ".jpg", ".jpeg", ".svg"});
  return file ? Decode(ReadWholeFile(*file), *file) : nullptr;
}

Asset<Texture> Texture::Decode(std::string bytes, const std::filesystem::path& file) {
  // PNG and JPEG data never begin with '<', so an SVG is known even under another extension.
  const bool isSvg = file.extension() == ".svg" || bytes.starts_with('<');
  if (!isSvg) return std::make_shared<Texture>(DecodePicture(bytes, file));
  auto texture = std::make_shared<Texture>();
  texture->_file = file;
  texture->_svg = SvgPicture::Read(std::move(bytes), file);
  texture->_size = texture->_svg.size;
  texture->_border = texture->_svg.border;
  return texture;
}

// Members are set in the order of their declaration, so the size is read before the bitmap is
// moved away, and the rows are counted from the member that received it.
Texture::Texture(Bitmap bitmap)
    : _size(bitmap.width, bitmap.height), _bitmap(std::move(bitmap)), _rowRevisions(_bitmap.height) {}

Bitmap Texture::Rasterise(float density) const {
  const RasterCache& cache = RasterCache::Shared();
  if (std::optional<Bitmap> kept = cache.Find(_svg.text, _svg.PixelsAt(density))) return std::move(*kept);
  Bitmap bitmap = _svg.Rasterise(density);
  cache.Keep(_svg.text, bitmap);
  return bitmap;
}

bool Texture::IsKeptAt(float density) const { return RasterCache::Shared().Has(_svg.text, _svg.PixelsAt(density)); }

// Marked apart from the picture's own text, so that the levels of one size never pass for its rasterisation at another,
// and by the device, whose filter another device's would not match to the pixel.
std::string Texture::MipmapsKey(std::string_view svg, std::string_view device, glm::ivec2 size) {
  return std::string(svg) + fmt::format("\n<!-- mipmaps below {}x{} by {} -->", size.x, size.y, device);
}

std::optional<Bitmap> Texture::KeptMipmaps(std::string_view device, glm::ivec2 size, std::size_t pixels) const {
  // The levels lie in one row of pixels, so KeepMipmaps must be given a bitmap of height 1 for
  // them to be found here.
  return RasterCache::Shared().Find(MipmapsKey(_svg.text, device, size), {static_cast<int>(pixels), 1});
}

void Texture::KeepMipmaps(std::string_view device, glm::ivec2 size, const Bitmap& levels) const {
  RasterCache::Shared().Keep(MipmapsKey(_svg.text, device, size), levels);
}

float Texture::AlphaAt(Vec2 uv) const {
  if (IsVector() && _bitmap.pixels.empty()) _bitmap = Rasterise(1);
  if (_bitmap.pixels.empty()) return 0;
  const Vec2 size(_bitmap.width, _bitmap.height);
  // A uv of 1 would land one past the edge: in a width of 100, pixel 100 is clamped to 99.
  const glm::ivec2 pixel = glm::clamp(uv * size, Vec2(0), size - 1.f);
  return _bitmap.At(pixel.x, pixel.y).a / 255.f;
}

void Texture::Write(int x, int y, const Bitmap& region) {
  if (IsVector() || x < 0 || y < 0 || x + region.width > _bitmap.width || y + region.height > _bitmap.height) {
    throw std::out_of_range("the region lies outside the texture's pixels");
  }
  if (region.pixels.empty()) return;
  ++_revision;
  for (int row = 0; row < region.height; ++row) {
    std::copy_n(&region.At(0, row), region.width, &_bitmap.At(x, y + row));
    _rowRevisions[y + row] = _revision;
  }
}

// Rows stamped 0, 2, 0, 3 and 0 give {1, 4} for revision 1, untouched row 2 included; with nothing
// newer the range is empty.
std::pair<int, int> Texture::RowsWrittenSince(std::uint32_t revision) const {
  int first = 0;
  int end = static_cast<int>(_rowRevisions.size());
  while (first < end && _rowRevisions[first] <= revision) ++first;
  while (first < end && _rowRevisions[end - 1] <= revision) --end;
  return {first, end};
}

}  // namespace shelvora
