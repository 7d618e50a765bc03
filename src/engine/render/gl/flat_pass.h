// Draws a DrawList: the interface, particles and debug lines.
#pragma once

#include "engine/render/gl/gpu_cache.h"

namespace shelvora {

class FlatPass {
 public:
  explicit FlatPass(GpuCache& cache);

  /// Draws over all that is there, whatever its depth.
  void Draw(const DrawList& list, const View& view);

 private:
  GpuCache& _cache;
  Asset<Shader> _plainShader;  // for paint without a material
  GlVertexArray _layout;
  GlBuffer _vertices;
  GlBuffer _indices;
};

}  // namespace shelvora
