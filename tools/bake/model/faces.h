// Turns the flat faces of a solid into smoothly shaded triangles.
#pragma once

#include <vector>

#include "bake/model/mesh.h"

namespace shelvora::bake {

/// A polygon, convex or not. Corners may repeat, as they do at the pole of a ball.
struct Face {
  std::vector<glm::vec3> corners;
  Color color;
};

/// Triangulates a closed solid whose faces are all wound the same way, whichever that is. Faces that meet at less
/// than `creaseDegrees` are shaded as one surface; the larger face has the say, so a plain chamfer looks rounded.
Mesh MeshOfSolid(std::vector<Face> faces, float creaseDegrees);

}  // namespace shelvora::bake
