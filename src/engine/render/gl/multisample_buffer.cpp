/*
 * Gives smooth edges by keeping four samples a pixel, then merging them into a plain buffer and
 * copying that to the window. CopyTo runs both steps once the drawing is done, and leaves the
 * window bound.
 */
#include "engine/render/gl/multisample_buffer.h"

namespace shelvora {
namespace {

/// Every GL ES 3 device offers this many.
constexpr GLsizei kSamples = 4;

// Works on the framebuffer bound at the time. Zero samples make an ordinary buffer.
void Attach(GLuint buffer, GLenum attachment, GLenum format, GLsizei samples, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// Copies colour alone and does not scale: an origin of (10, 20) and a size of (100, 50) end at
// (110, 70).
void Blit(GLuint from, const DrawTarget& to) {
  const glm::ivec2 end = to.origin + to.size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
  glBlitFramebuffer(0, 0, to.size.x, to.size.y, to.origin.x, to.origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace

MultisampleBuffer::MultisampleBuffer(glm::ivec2 size) : _size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
  Attach(_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, size);
  Attach(_sampledDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples, size);
  glBindFramebuffer(GL_FRAMEBUFFER, _merged);
  Attach(_mergedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
}

void MultisampleBuffer::CopyTo(const DrawTarget& window) const {
  // Merging comes first because GL ES resolves samples only between equal rectangles of matching
  // format, which a window with an origin of its own may not offer.
  Blit(_sampled, {_merged, {0, 0}, _size});
  Blit(_merged, window);
  window.Bind();
}

}  // namespace shelvora
