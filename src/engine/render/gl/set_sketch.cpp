#include "engine/render/gl/set_sketch.h"

#include <algorithm>

#include "engine/render/gl/gpu_mesh.h"

namespace shelvora {

void DrawState::Apply() const {
  // Each state is set whether it is on or off, so that nothing is left over from the set before.
  GlSwitch(GL_BLEND, blend);
  // As the renderer blends: its pictures and colours are premultiplied. A device may compile for the function too.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // For Disabled the test is off, but glDepthFunc still needs a valid value, hence the clamp. The
  // comparison one place after Never becomes GL_LESS.
  GlSwitch(GL_DEPTH_TEST, depthTest != CompareFunction::Disabled);
  // OpenGL numbers the comparisons in the same order.
  glDepthFunc(std::clamp(GL_NEVER + static_cast<int>(depthTest) - static_cast<int>(CompareFunction::Never), GL_NEVER,
                         GL_ALWAYS));
  // glClear obeys this mask and the colour mask below, so both must be on again before a clear
  // that is to reach those buffers.
  glDepthMask(depthWrite);
  GlSwitch(GL_CULL_FACE, culled);
  glColorMask(colourWritten, colourWritten, colourWritten, colourWritten);
  GlSwitch(GL_STENCIL_TEST, stencil);
  // A fragment passes only where the stencil is not yet 1, and then writes 1, so overlapping
  // triangles touch a pixel once between clears.
  glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

SetSketch::SetSketch() {
  const std::uint32_t indices[3] = {0, 1, 2};
  // The vertex array is bound first, as it records the index buffer and the attributes' buffers.
  // Draw can then bind it alone.
  glBindVertexArray(_flatLayout);
  glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
  const FlatVertex corners[3] = {
      {Vec3(0), Vec2(0), kWhite}, {Vec3(1, 0, 0), Vec2(0), kWhite}, {Vec3(0, 1, 0), Vec2(0), kWhite}};
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _flatIndices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
  // As the flat pass lays out its vertices.
  SetAttribute(kPositionAttribute, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
  SetAttribute(kUvAttribute, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
  SetAttribute(kColorAttribute, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));

  glBindVertexArray(_meshLayout);
  glBindBuffer(GL_ARRAY_BUFFER, _meshVertices);
  // Where nothing shows, what the vertices hold does not matter.
  const std::vector<std::uint8_t> vertices(3 * GpuMesh::VertexSize(), 0);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _meshIndices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
  GpuMesh::SetAttributes();
  // Unbound so that an index buffer bound later does not replace the one recorded in the mesh
  // layout.
  glBindVertexArray(0);
}

void SetSketch::Draw(GLuint program, ShaderFeatures features, const DrawState& state, const DrawTarget& target) {
  glUseProgram(program);
  if (state.intoShadowMap) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget);
    if (!std::exchange(_hasShadowTarget, true)) {
      // As a shadow map is made: colours alone.
      glBindTexture(GL_TEXTURE_2D, _shadowMap);
      // The contents stay undefined, as only the format and the attachment matter here.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 3, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _shadowMap, 0);
    }
    glViewport(0, 0, 3, 3);
  } else {
    target.Bind();
  }
  // Nothing shows: the device compiles for the draw all the same.
  glEnable(GL_SCISSOR_TEST);
  // An empty rectangle discards every fragment, whatever the states allow.
  glScissor(0, 0, 0, 0);
  state.Apply();
  if (features.shadows) {
    // The unit is chosen before SampleOf runs, since that binds a new texture to whichever unit is
    // active.
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, SampleOf(kShadowMapKind));
  }
  glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
  if (features.textured) glBindTexture(GL_TEXTURE_2D, SampleOf(state.texture));
  if (state.layout == DrawState::Layout::Flat) {
    glBindVertexArray(_flatLayout);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
  } else {
    glBindVertexArray(_meshLayout);
    // 0 and 2 are the lowest and highest index, 3 is the count.
    glDrawRangeElements(GL_TRIANGLES, 0, 2, 3, GL_UNSIGNED_INT, nullptr);
  }
}

GLuint SetSketch::SampleOf(SamplerKind kind) {
  const auto [sample, isNew] = _samples.try_emplace(kind);
  // A known texture is returned without being bound, so the caller binds the result in either
  // case.
  if (!isNew) return sample->second;
  glBindTexture(GL_TEXTURE_2D, sample->second);
  // 2 is a power of two and 3 is not: a kind with only powerOfTwoWidth gets a picture of 2 by 3.
  const GLsizei width = kind.powerOfTwoWidth ? 2 : 3;
  const GLsizei height = kind.powerOfTwoHeight ? 2 : 3;
  // Rows of three single bytes would otherwise be read as padded to four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::vector<std::uint8_t> bytes(width * height * 4, 255);
  // As GpuTexture holds its pictures.
  const GLint swizzle = kind.alphaOnly ? GL_RED : GL_ALPHA;
  // An alpha-only picture has just a red channel, which all four outputs read: a value v is
  // sampled as (v, v, v, v), white premultiplied by v.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, kind.alphaOnly ? GL_RED : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, kind.alphaOnly ? GL_RED : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle);
  if (kind.alphaOnly) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, bytes.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  }
  // Built from level 0, so it follows the upload. Without mipmaps the filter below must not ask
  // for them, or the texture would be incomplete.
  if (kind.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kind.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kind.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kind.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return sample->second;
}

}  // namespace shelvora
