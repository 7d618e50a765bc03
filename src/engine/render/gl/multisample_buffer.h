// An off-screen picture with several samples a pixel, for smooth edges.
#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/view.h"

namespace shelvora {

class MultisampleBuffer {
 public:
  explicit MultisampleBuffer(glm::ivec2 size);

  DrawTarget Target() const { return {_sampled, {0, 0}, _size}; }
  /// `window` has the same size, and is left bound.
  void CopyTo(const DrawTarget& window) const;

 private:
  glm::ivec2 _size;
  GlRenderbuffer _sampledColor;
  GlRenderbuffer _sampledDepth;
  GlFramebuffer _sampled;
  // Samples can only be merged into the same format and place, which the window's need not be.
  GlRenderbuffer _mergedColor;
  GlFramebuffer _merged;
};

}  // namespace shelvora
