// Draws a DrawList: the interface, particles and debug lines.
#pragma once

#include "engine/render/gl/first_draws.h"

namespace shelvora {

class FlatPass {
 public:
  FlatPass(GpuCache& cache, FirstDraws& firstDraws);

  /// Draws over all that is there, whatever its depth.
  void Draw(const DrawList& list, const View& view);

 private:
  GpuCache& _cache;
  FirstDraws& _firstDraws;
  Asset<Shader> _plainShader;  // for paint without a material
  GlVertexArray _layout;
  GlBuffer _vertices;
  GlBuffer _indices;
};

}  // namespace shelvora
