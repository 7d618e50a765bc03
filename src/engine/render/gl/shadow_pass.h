// Soft shadows on the ground. In place of drawing every mesh twice, a few blobs for each are projected on the
// receiver's plane and drawn, as the camera sees them, into a small picture that the receiver darkens itself by.
#pragma once

#include "engine/render/gl/first_draws.h"
#include "engine/render/mesh/mesh_renderer.h"

namespace shelvora {

class ShadowPass {
 public:
  ShadowPass(GpuCache& cache, FirstDraws& firstDraws);

  /// Draws a map for each of the first few receivers among the renderers, and binds the view's target again.
  void Draw(std::span<const MeshRenderer* const> renderers, const View& view);
  /// The texture that the last Draw made for the renderer, or 0.
  GLuint MapOf(const MeshRenderer& renderer) const;

  /// The name of its shader, and the one set that it draws that in.
  static constexpr std::string_view kShaderName = "ShadowBlob";
  static constexpr DrawState kSet{.layout = DrawState::Layout::Mesh, .intoShadowMap = true, .blend = true};

 private:
  struct Map {
    void BindAndClear(glm::ivec2 wantedSize);

    GlTexture texture;
    GlFramebuffer framebuffer;
    glm::ivec2 size{0};
  };

  void DrawBlobs(std::span<const MeshRenderer* const> renderers, const MeshRenderer& receiver, const View& view);

  GpuCache& _cache;
  FirstDraws& _firstDraws;
  Asset<Shader> _shader;
  PerOwner<std::optional<Mesh>> _blobs;
  std::vector<const MeshRenderer*> _receivers;
  std::vector<Map> _maps;  // in the order of the receivers
};

}  // namespace shelvora
