// An SVG picture's text and what its root element says of it. A plain value, so that it can be rasterised anywhere.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/sprite/bitmap.h"

namespace shelvora {

struct SvgPicture {
  /// How much larger than its size an icon is rasterised to be drawn on the interface.
  static constexpr float kIconZoom = 2;
  /// How much larger than its size a picture is rasterised to be drawn on a mesh, such as a floor stretched over more
  /// than the screen.
  static constexpr float kMeshZoom = 1.5f;

  /// Throws ResourceError, naming `file`, when the text is no whole SVG picture or lacks a size.
  static SvgPicture Read(std::string text, std::filesystem::path file);

  /// Its width and height in pixels at so many pixels to the UI unit.
  glm::ivec2 PixelsAt(float density) const;
  /// At so many pixels to the UI unit.
  Bitmap Rasterise(float density) const;
  /// An icon is often shown larger than it was drawn.
  bool IsIcon() const;

  std::string text;
  std::filesystem::path file;
  /// In UI units.
  Vec2 size{0};
  /// The left, bottom, right and top slices in UI units, from "data-border".
  Vec4 border{0};
};

}  // namespace shelvora
