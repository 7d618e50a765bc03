// Pixels in memory, and the picture files that hold them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace shelvora {

/// sRGB with straight alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Rows run from the top down.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Bitmap&) const = default;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// These throw ResourceError, naming `file`.

/// From the bytes of a PNG or JPEG file.
Bitmap DecodePicture(std::string_view bytes, const std::filesystem::path& file);
/// At the width and height that the text gives.
Bitmap RasteriseSvg(std::string_view text, const std::filesystem::path& file);
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace shelvora
