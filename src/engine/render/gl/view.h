// What all passes of one camera share.
#pragma once

#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace shelvora {

/// The part of a framebuffer that the screen's picture goes to.
struct DrawTarget {
  void Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
  }

  GLuint framebuffer = 0;
  glm::ivec2 origin{0};
  glm::ivec2 size{0};
};

struct View {
  View(const Camera& camera, const DrawTarget& target)
      : target(target),
        viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
        position(camera.Object()->Position()),
        forward(camera.Object()->Forward()) {}

  DrawTarget target;
  Mat4 viewProjection;
  Vec3 position;
  Vec3 forward;
  Lighting lighting = Light::Current();
  std::optional<Fog> fog = Fog::Current();
};

}  // namespace shelvora
