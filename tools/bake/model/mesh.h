// The triangles of a model while it is put together.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace shelvora::bake {

/// Red, green and blue in linear light, as glTF stores them.
using Color = glm::vec3;

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  Color color;
};

/// Counter-clockwise when seen from outside.
using Triangle = std::array<Vertex, 3>;
using Mesh = std::vector<Triangle>;

struct Bounds {
  glm::vec3 min, max;

  glm::vec3 Size() const { return max - min; }
  glm::vec3 Center() const { return (min + max) / 2.f; }
};

Bounds BoundsOf(const Mesh& mesh);

/// A transform that mirrors also rewinds the triangles, so that they still face outwards.
Mesh Transformed(Mesh mesh, const glm::mat4& transform);

void Append(Mesh& mesh, const Mesh& other);

/// The point of the surface that is nearest to `point`, with its triangle's normal.
Vertex NearestOnSurface(const Mesh& mesh, glm::vec3 point);

}  // namespace shelvora::bake
