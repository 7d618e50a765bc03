// A small software rasteriser, so that models can be looked at without a display.
#pragma once

#include <filesystem>
#include <vector>

#include "bake/model/mesh.h"

namespace shelvora::bake {

class Canvas {
 public:
  explicit Canvas(glm::ivec2 size);

  /// Draws the mesh as seen from +z, without perspective. `origin` is in pixels from the top left.
  void Draw(const Mesh& mesh, glm::vec2 origin, float pixelsPerUnit);
  /// Throws if the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  struct Sample {
    Color color;
    float depth;
  };

  void Fill(const Triangle& triangle, const std::array<glm::vec2, 3>& corners);
  Color Pixel(int x, int y) const;

  glm::ivec2 _size;  ///< In samples.
  std::vector<Sample> _samples;
};

}  // namespace shelvora::bake
