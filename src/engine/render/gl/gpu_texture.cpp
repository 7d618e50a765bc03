/*
 * Brings a picture's pixels to the device and keeps them current. Bind compares the density and
 * revision it last saw with those it is given, then uploads the whole picture, the rows written
 * since, or nothing. A whole upload measures whether the picture is white or opaque, premultiplies
 * it if it is neither, and ends in Store, which picks the format, mipmaps and filters. An SVG's
 * mipmaps come from the shared raster cache when it holds them; otherwise the device makes them,
 * and KeepMipmaps can read them back later. Uploads act on the bound texture, so it must be bound
 * first.
 */
#include "engine/render/gl/gpu_texture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "engine/render/sprite/raster_cache.h"

namespace shelvora {
namespace {

/// Pictures with more pixels than this fill the screen, and are never shown small.
constexpr std::size_t kMostMipmappedPixels = 500'000;

// Use on a mesh is asked first, so an icon on a mesh gets the mesh zoom.
float ZoomOf(const Texture& texture, TextureUse use) {
  if (use == TextureUse::OnMesh) return SvgPicture::kMeshZoom;
  return texture.IsIcon() ? SvgPicture::kIconZoom : 1;
}

// Adding 127 before dividing rounds to the nearest: a red of 200 at alpha 128 gives 25,727 / 255,
// which is 100. The pixels must come in with straight alpha, for a second pass would darken them
// again.
void Premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    pixel.r = (pixel.r * pixel.a + 127) / 255;
    pixel.g = (pixel.g * pixel.a + 127) / 255;
    pixel.b = (pixel.b * pixel.a + 127) / 255;
  }
}

bool CoversAll(const Bitmap& bitmap) {
  return std::ranges::all_of(bitmap.pixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

bool IsWhite(std::span<const Pixel> pixels) {
  // A block at a time, without a branch inside, which the compiler makes vector code of: a glyph atlas is white all
  // over, so all of its eight megabytes are read.
  constexpr std::size_t kBlock = 1024;
  // The last block may be short: 2,500 pixels are read as 1,024, 1,024 and 452.
  for (std::size_t start = 0; start < pixels.size(); start += kBlock) {
    std::uint8_t all = 255;
    for (const Pixel& pixel : pixels.subspan(start, std::min(kBlock, pixels.size() - start))) {
      // A bit cleared here stays cleared, so 255 after a block means that every colour byte in it
      // was 255. Alpha is left out: a transparent white pixel still counts as white.
      all &= pixel.r & pixel.g & pixel.b;
    }
    if (all != 255) return false;
  }
  return true;
}

/// White multiplied by its alpha is the alpha in every channel, so one channel is read for all four.
void ReadAlphaAlone(bool alone) {
  // The swizzle belongs to the bound texture and outlasts an upload, so it is set both ways: a
  // picture that stops being white must get its four channels back.
  const std::array<GLint, 4> channels = alone ? std::array<GLint, 4>{GL_RED, GL_RED, GL_RED, GL_RED}
                                              : std::array<GLint, 4>{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, channels[0]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, channels[1]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, channels[2]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, channels[3]);
}

std::vector<std::uint8_t> AlphaOf(std::span<const Pixel> pixels) {
  std::vector<std::uint8_t> alpha(pixels.size());
  std::ranges::transform(pixels, alpha.begin(), &Pixel::a);
  return alpha;
}

/// The sizes of the levels below one of `size`, down to a pixel.
std::vector<glm::ivec2> LevelsBelow(glm::ivec2 size) {
  // Each side is halved, rounding down but not below one: 6 by 5 gives 3 by 2, then 1 by 1. A
  // single pixel has nothing below it, and the list is empty.
  std::vector<glm::ivec2> levels;
  while (size != glm::ivec2(1)) levels.push_back(size = glm::max(size / 2, 1));
  return levels;
}

// The length of a picture's smaller levels laid end to end: 6 + 1 = 7 pixels for one of 6 by 5.
std::size_t PixelsOf(std::span<const glm::ivec2> levels) {
  std::size_t pixels = 0;
  for (const glm::ivec2 level : levels) pixels += static_cast<std::size_t>(level.x) * level.y;
  return pixels;
}

/// The density at which the texture is held: an SVG's is rasterised at it.
float DensityFor(const Texture& texture, TextureUse use, float density) {
  return texture.IsVector() ? density * ZoomOf(texture, use) : 1;
}

}  // namespace

// Makes the comparison that Bind makes, but does not record the density, so asking does not stop
// Bind from uploading.
std::optional<float> GpuTexture::DensityToRasterise(const Texture& texture, TextureUse use, float density) const {
  const float wanted = DensityFor(texture, use, density);
  return texture.IsVector() && wanted != _density ? std::optional(wanted) : std::nullopt;
}

bool GpuTexture::Bind(const Texture& texture, TextureUse use, float density, std::optional<Bitmap> rasterised) {
  glBindTexture(GL_TEXTURE_2D, _name);
  const float wanted = DensityFor(texture, use, density);
  // A bitmap's density is 1 whatever the screen's, so it is new once, against the initial 0. An
  // SVG is new again whenever the density wanted for it changes.
  const bool isNew = std::exchange(_density, wanted) != wanted;
  if (isNew) {
    if (texture.IsVector()) {
      // This one pixel goes up if the rasterising leaves `bitmap` unassigned. The density is
      // recorded by then, so the next Bind at the same density does not try again.
      Bitmap bitmap(1, 1);
      if (rasterised)
        bitmap = std::move(*rasterised);
      else
        Errors::Guard("drawing", [&] { bitmap = texture.Rasterise(wanted); });
      Upload(std::move(bitmap), /*repeats=*/false, &texture);
    } else {
      UploadPixelsOf(texture, /*repeats=*/use == TextureUse::OnMesh);
    }
    _revision = texture.Revision();  // the whole picture is up, written rows and all
  }
  if (_revision != texture.Revision()) UploadWrittenRows(texture);
  return isNew;
}

bool GpuTexture::KeepMipmaps(const Texture& texture) {
  // The flag is cleared before the read, so a device that cannot give the levels is asked once for
  // each upload, not every frame. The result is true even then, for the time was spent.
  if (!std::exchange(_mipmapsToKeep, false) || !_kind.mipmapped) return false;
  if (const std::optional<Bitmap> kept = ReadMipmaps()) texture.KeepMipmaps(DeviceName(), _size, *kept);
  return true;
}

void GpuTexture::KeepMipmapsAhead(std::string_view svg, glm::ivec2 size) {
  const RasterCache& cache = RasterCache::Shared();
  if (static_cast<std::size_t>(size.x) * size.y > kMostMipmappedPixels) return;
  const std::string key = Texture::MipmapsKey(svg, DeviceName(), size);
  // The cached form is a single row, as ReadMipmaps makes it, so both must count the levels in the
  // same way.
  const glm::ivec2 keptSize(static_cast<int>(PixelsOf(LevelsBelow(size))), 1);
  if (cache.Has(key, keptSize)) return;
  std::optional<Bitmap> bitmap = cache.Find(svg, size);
  if (!bitmap) return;
  GpuTexture texture;
  glBindTexture(GL_TEXTURE_2D, texture._name);
  // With no SVG passed, the device makes the mipmaps here instead of Store looking for kept ones.
  texture.Upload(std::move(*bitmap), /*repeats=*/false);
  if (const std::optional<Bitmap> kept = texture.ReadMipmaps()) cache.Keep(key, *kept);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Attaches each level in turn to a framebuffer and reads that, since GL ES has no call that reads
// a texture's pixels. The levels follow one another in one row, the largest first.
std::optional<Bitmap> GpuTexture::ReadMipmaps() const {
  const std::vector<glm::ivec2> levels = LevelsBelow(_size);
  Bitmap kept(static_cast<int>(PixelsOf(levels)), 1);
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  bool isWhole = true;
  {
    const GlFramebuffer framebuffer;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    Pixel* next = kept.pixels.data();
    for (std::size_t level = 0; level < levels.size() && isWhole; ++level) {
      // Level 0 is the full picture, so the first entry of `levels` is the texture's level 1.
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name,
                             static_cast<GLint>(level + 1));
      isWhole = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      // An alpha-only picture reads back as its alpha in red, which is what it uploads from.
      if (isWhole) glReadPixels(0, 0, levels[level].x, levels[level].y, GL_RGBA, GL_UNSIGNED_BYTE, next);
      next += static_cast<std::size_t>(levels[level].x) * levels[level].y;
    }
  }
  // The caller's binding is put back whether or not the reading succeeded.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (!isWhole || glGetError() != GL_NO_ERROR) return std::nullopt;
  return kept;
}

// Needs `_size` and `_white` as Store has just set them: the first gives the cache key and the
// split into levels, the second the format, which must match level 0 for the texture to be
// complete. False leaves the mipmaps to be generated.
bool GpuTexture::UploadKeptMipmaps(const Texture& vector) {
  const std::vector<glm::ivec2> levels = LevelsBelow(_size);
  std::optional<Bitmap> kept = vector.KeptMipmaps(DeviceName(), _size, PixelsOf(levels));
  if (!kept) return false;
  std::span<const Pixel> rest = kept->pixels;
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const int width = levels[level].x;
    const int height = levels[level].y;
    const std::span<const Pixel> pixels = rest.first(static_cast<std::size_t>(width) * height);
    rest = rest.subspan(pixels.size());
    const auto index = static_cast<GLint>(level + 1);
    if (_white) {
      std::vector<std::uint8_t> red(pixels.size());
      std::ranges::transform(pixels, red.begin(), &Pixel::r);
      glTexImage2D(GL_TEXTURE_2D, index, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, red.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
  }
  return true;
}

// Must be asked before premultiplying: white at alpha 128 becomes 128 in each channel and would no
// longer be seen as white.
GpuTexture::Coverage GpuTexture::CoverageOf(const Bitmap& bitmap) {
  return {IsWhite(bitmap.pixels), CoversAll(bitmap)};
}

void GpuTexture::UploadPixelsOf(const Texture& texture, bool repeats) {
  // A large picture, such as the glyph atlas, is uploaded from where it is unless its colours must change: a copy of
  // megabytes in fresh memory costs a first frame more than the upload.
  const Bitmap& bitmap = texture.Pixels();
  const Coverage coverage = CoverageOf(bitmap);
  if (coverage.white || coverage.opaque) {
    Store(bitmap, repeats, nullptr, coverage);
  } else {
    Bitmap premultiplied = bitmap;
    Premultiply(premultiplied.pixels);
    Store(premultiplied, repeats, nullptr, coverage);
  }
}

void GpuTexture::Upload(Bitmap bitmap, bool repeats, const Texture* vector) {
  const Coverage coverage = CoverageOf(bitmap);
  if (!coverage.white && !coverage.opaque) Premultiply(bitmap.pixels);
  Store(bitmap, repeats, vector, coverage);
}

// The members are set before the mipmaps are looked for, because UploadKeptMipmaps reads them.
void GpuTexture::Store(const Bitmap& bitmap, bool repeats, const Texture* vector, Coverage coverage) {
  _repeats = repeats;
  _size = {bitmap.width, bitmap.height};
  _opaque = coverage.opaque;
  _white = coverage.white;
  ReadAlphaAlone(_white);
  // Rows are packed without gaps. At GL's usual alignment of 4, a one-channel picture 6 pixels
  // wide would be read as if its rows were 8 bytes long.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (_white) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bitmap.width, bitmap.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 AlphaOf(bitmap.pixels).data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
  }
  // A picture of 1000 by 500 is just within the limit; one of 1024 by 1024 is past it, and has
  // mipmaps only if it repeats.
  const bool mipmapped = bitmap.pixels.size() <= kMostMipmappedPixels || repeats;
  _kind = {.alphaOnly = _white,
           .mipmapped = mipmapped,
           .repeats = repeats,
           .powerOfTwoWidth = std::has_single_bit(static_cast<unsigned>(bitmap.width)),
           .powerOfTwoHeight = std::has_single_bit(static_cast<unsigned>(bitmap.height))};
  _mipmapsToKeep = false;
  if (mipmapped && !(vector && UploadKeptMipmaps(*vector))) {
    glGenerateMipmap(GL_TEXTURE_2D);
    // Only levels that the device has just made for an SVG are worth keeping, and only where the
    // cache has a folder to keep them in.
    _mipmapsToKeep = vector && !RasterCache::Shared().Folder().empty();
  }
  // GL's default filter reads mipmaps, and a texture without them would then be incomplete, so the
  // plain filter must be set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// The strings are read at the first call and held from then on, so that call needs a current
// context. A string that the driver does not give is left out.
const std::string& GpuTexture::DeviceName() {
  static const std::string name = [] {
    std::string named;
    for (const GLenum part : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
      if (const auto* text = reinterpret_cast<const char*>(glGetString(part))) named += std::string(text) + ";";
    }
    return named;
  }();
  return name;
}

void GpuTexture::MakeFirstMipmaps() {
  GpuTexture texture;
  glBindTexture(GL_TEXTURE_2D, texture._name);
  // An opaque picture of this size takes the four-channel path and has two smaller levels, 3 by 2
  // and 1 by 1.
  texture.Upload(Bitmap(6, 5, {10, 20, 30, 255}), /*repeats=*/false);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Waits for the device, so that the work is paid for here and not by the next drawing.
  glFinish();
}

std::vector<SamplerKind> GpuTexture::KindsFor(TextureUse use) {
  // As Upload chooses: only a bitmap on a mesh repeats, and it has mipmaps, whatever its size.
  std::vector<SamplerKind> ways = {{.mipmapped = true}, {.mipmapped = false}};
  // Goes between the other two ways, which keeps the likeliest first.
  if (use == TextureUse::OnMesh) ways.insert(ways.begin() + 1, {.mipmapped = true, .repeats = true});
  std::vector<SamplerKind> kinds;
  // The glyph atlas's: white, a power of two each way, and written a few rows at a time, which drops the mipmaps.
  if (use == TextureUse::Flat) kinds.push_back({.alphaOnly = true, .powerOfTwoWidth = true, .powerOfTwoHeight = true});
  for (const bool alphaOnly : {false, true}) {
    for (const auto& [width, height] : {std::pair(false, false), {true, true}, {true, false}, {false, true}}) {
      for (SamplerKind kind : ways) {
        kind.alphaOnly = alphaOnly;
        kind.powerOfTwoWidth = width;
        kind.powerOfTwoHeight = height;
        // The glyph atlas's kind comes round again in these loops, and is passed over. That leaves
        // 16 kinds for Flat and 24 for OnMesh.
        if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
      }
    }
  }
  return kinds;
}

void GpuTexture::UploadWrittenRows(const Texture& texture) {
  const Bitmap& bitmap = texture.Pixels();
  // The rows run from `first` up to but not including `end`: 10 and 14 mean four rows. Taking the
  // new revision here keeps the next Bind from sending them again.
  const auto [first, end] = texture.RowsWrittenSince(std::exchange(_revision, texture.Revision()));
  std::vector<Pixel> rows(bitmap.pixels.begin() + first * bitmap.width, bitmap.pixels.begin() + end * bitmap.width);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // One channel cannot hold colour, so the first coloured row has the whole picture uploaded anew
  // in four. Later writes then take the last branch.
  if (_white && !IsWhite(rows)) {
    Upload(bitmap, _repeats);
  } else if (_white) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, bitmap.width, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    AlphaOf(rows).data());
  } else {
    // `rows` is a copy, so the texture's own pixels keep their straight alpha.
    Premultiply(rows);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, bitmap.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  }
  // Smaller levels would have to be made anew after each write.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  _kind.mipmapped = false;
  // The written rows are not searched for transparent pixels, so the picture is taken to have
  // some.
  _opaque = false;
}

}  // namespace shelvora
