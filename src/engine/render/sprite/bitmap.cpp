/*
 * Turns picture files and SVG text into bitmaps through SDL_image, and writes bitmaps as PNG. Both
 * readers wrap the bytes in a memory stream, take ownership of the decoded surface and let
 * ToBitmap copy its pixels. Streams and surfaces are freed by their smart pointers, also when a
 * ResourceError is thrown.
 */
#include "engine/render/sprite/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/assets/resources.h"

namespace shelvora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface, const std::filesystem::path& file) {
  if (!surface) throw ResourceError(file, SDL_GetError());
  return {surface, SDL_FreeSurface};
}

Stream Open(std::string_view bytes, const std::filesystem::path& file) {
  if (bytes.empty()) throw ResourceError(file, "is empty");
  // The stream refers to the bytes without copying them, so they must outlive it.
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

Bitmap ToBitmap(const Surface& surface, const std::filesystem::path& file) {
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // SDL may pad rows, so the step between them is the pitch, not the width.
    const Pixel* row = static_cast<const Pixel*>(rgba->pixels) + y * (rgba->pitch / sizeof(Pixel));
    std::copy_n(row, bitmap.width, &bitmap.At(0, y));
  }
  return bitmap;
}

}  // namespace

Bitmap DecodePicture(std::string_view bytes, const std::filesystem::path& file) {
  // The stream's own pointer closes it at the end of this statement, so SDL_image must not.
  return ToBitmap(Own(IMG_Load_RW(Open(bytes, file).get(), /*freesrc=*/0), file), file);
}

Bitmap RasteriseSvg(std::string_view text, const std::filesystem::path& file) {
  return ToBitmap(Own(IMG_LoadSVG_RW(Open(text, file).get()), file), file);
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const Surface surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                             bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
          file);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw ResourceError(file, SDL_GetError());
}

}  // namespace shelvora
