// One draw with a program in a set of states, made where nothing shows, so that a device compiles for that set.
#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/program.h"

namespace shelvora {

/// Where a draw goes and what it writes, besides its program and its uniforms.
struct DrawState {
  enum class Layout { Flat, Mesh };

  /// Sets what it names. The scissor test and the front face are the caller's.
  void Apply() const;

  Layout layout = Layout::Flat;
  /// Else into the frame's target.
  bool intoShadowMap = false;
  bool blend = false;
  CompareFunction depthTest = CompareFunction::Disabled;
  bool depthWrite = true;
  bool culled = false;
  bool colourWritten = true;
  bool stencil = false;
  /// Of the main texture, for a textured program.
  SamplerKind texture;

  void Fields(FieldList& fields) {
    ADD_FIELDS(fields, layout, intoShadowMap, blend, depthTest, depthWrite, culled, colourWritten, stencil, texture);
  }
  auto operator<=>(const DrawState&) const = default;
};
ENUM_NAMES(DrawState::Layout, Flat, Mesh)

/// What the shadow maps are, as a sampler sees them.
constexpr SamplerKind kShadowMapKind{};

/// The objects of the current context that such draws are made with: vertices laid out as each pass lays them out, a
/// shadow map's target and a small picture of each kind. It works in any one context, on the thread that has it.
class SetSketch {
 public:
  SetSketch();
  SetSketch(const SetSketch&) = delete;

  /// Draws a triangle, scissored to nothing, with the program, which it leaves current, into `target`, or into a
  /// shadow map's. It leaves the scissor test on.
  void Draw(GLuint program, ShaderFeatures features, const DrawState& state, const DrawTarget& target);

 private:
  GLuint SampleOf(SamplerKind kind);

  std::map<SamplerKind, GlTexture> _samples;
  GlVertexArray _flatLayout;
  GlBuffer _flatVertices;
  GlBuffer _flatIndices;
  GlVertexArray _meshLayout;
  GlBuffer _meshVertices;
  GlBuffer _meshIndices;
  GlTexture _shadowMap;
  GlFramebuffer _shadowTarget;
  bool _hasShadowTarget = false;
};

}  // namespace shelvora
