// Draws a DrawList: the interface, particles and debug lines.
#pragma once

#include "engine/render/gl/first_draws.h"

namespace shelvora {

class FlatPass {
 public:
  FlatPass(GpuCache& cache, FirstDraws& firstDraws);

  /// Draws over all that is there, whatever its depth.
  void Draw(const DrawList& list, const View& view);

  /// The features and states that it may draw a shader in, the plain one's or a material's, the likeliest first.
  static std::vector<std::pair<ShaderFeatures, DrawState>> SetsOf(bool plain);
  /// How many of the plain paint's sets a screen's first frame meets: the first that SetsOf gives.
  static constexpr std::size_t kFirstFrameSets = 3;
  /// The shader of paint without a material.
  static constexpr std::string_view kPlainShaderName = "UI/Default";

 private:
  GpuCache& _cache;
  FirstDraws& _firstDraws;
  Asset<Shader> _plainShader;  // for paint without a material
  GlVertexArray _layout;
  GlBuffer _vertices;
  GlBuffer _indices;
};

}  // namespace shelvora
