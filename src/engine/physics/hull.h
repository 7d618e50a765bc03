// The convex hull of a mesh, simplified.
#pragma once

#include "engine/assets/resources.h"

namespace shelvora {

class Mesh;

struct Hull {
  /// Worked out once for each mesh.
  static std::shared_ptr<const Hull> Of(const Asset<Mesh>& mesh);

  /// A point well inside. The corners below are relative to it.
  Vec3 center{0};
  /// Few enough corners for a pile to be quick.
  std::vector<Vec3> coarse;
  /// Enough corners for a touch to hit what the eye sees.
  std::vector<Vec3> fine;
  /// The distance of the farthest corner.
  float reach = 0;
};

}  // namespace shelvora
