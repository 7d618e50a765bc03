// Draws mesh renderers.
#pragma once

#include "engine/render/gl/shadow_pass.h"

namespace shelvora {

class MeshPass {
 public:
  MeshPass(GpuCache& cache, const ShadowPass& shadows, FirstDraws& firstDraws)
      : _cache(cache), _shadows(shadows), _firstDraws(firstDraws) {}

  /// Adds the textures of those that are in view.
  void AddPictures(std::span<const MeshRenderer* const> renderers, const View& view, std::vector<Picture>& pictures);
  /// Draws those that are in view, over cleared depth and stencil buffers.
  void Draw(std::span<const MeshRenderer* const> renderers, const View& view);

  /// The features and states that it may draw a material of the shader in, the likeliest first. A material may set
  /// "_ZTest" only where its shader has it; there it is taken to be the shader's, Always or LessEqual.
  static std::vector<std::pair<ShaderFeatures, DrawState>> SetsOf(const Shader& shader);

 private:
  /// A renderer with one of its materials.
  struct Item {
    RenderPass pass;
    float order;
    bool mirrored;
    const MeshRenderer* renderer;
    const Material* material;
  };

  void Collect(std::span<const MeshRenderer* const> renderers, const View& view);
  void DrawItem(const Item& item, const View& view);

  GpuCache& _cache;
  const ShadowPass& _shadows;
  FirstDraws& _firstDraws;
  std::vector<Item> _items;
  // What the last item left set up.
  const Program* _program = nullptr;
  const Material* _material = nullptr;
  DrawState _state;
};

}  // namespace shelvora
