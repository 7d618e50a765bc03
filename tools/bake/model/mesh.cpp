/*
 * Measures, moves, joins and searches lists of triangles. Vertices are not shared between
 * triangles here, so each one can be changed without regard to its neighbours. The search visits
 * the triangles one after another and compares the nearest point of each, which is either straight
 * below the query point or on an edge.
 */
#include "bake/model/mesh.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace shelvora::bake {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

// The ends must differ, because the squared length is the divisor. From 0 to 4, a point at 6 gives
// 24 / 16 = 1.5, which is clamped to 1 and so yields the end at 4.
glm::vec3 NearestOnSegment(glm::vec3 from, glm::vec3 to, glm::vec3 point) {
  const glm::vec3 along = to - from;
  return from + along * std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
}

glm::vec3 NearestOnTriangle(const Triangle& triangle, glm::vec3 normal, glm::vec3 point) {
  bool inside = true;
  glm::vec3 onEdge = triangle[0].position;
  for (size_t i = 0; i < 3; ++i) {
    const glm::vec3 from = triangle[i].position, to = triangle[(i + 1) % 3].position;
    // The point is over the triangle if it lies to the left of all three edges. This needs a unit
    // normal that agrees with the winding.
    inside = inside && glm::dot(glm::cross(to - from, point - from), normal) >= 0;
    const glm::vec3 candidate = NearestOnSegment(from, to, point);
    if (glm::distance(candidate, point) < glm::distance(onEdge, point)) onEdge = candidate;
  }
  return inside ? point - normal * glm::dot(point - triangle[0].position, normal) : onEdge;
}

}  // namespace

Bounds BoundsOf(const Mesh& mesh) {
  // Starts inside out, so that the first vertex replaces both corners. An empty mesh keeps these
  // reversed bounds.
  Bounds bounds{glm::vec3(kFar), glm::vec3(-kFar)};
  for (const Vertex& vertex : std::views::join(mesh)) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  return bounds;
}

Mesh Transformed(Mesh mesh, const glm::mat4& transform) {
  // The inverse transpose keeps normals perpendicular under uneven scaling. The transform must be
  // invertible, so no factor may be zero.
  const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool mirrors = glm::determinant(transform) < 0;
  for (Triangle& triangle : mesh) {
    for (Vertex& vertex : triangle) {
      vertex.position = transform * glm::vec4(vertex.position, 1);
      vertex.normal = glm::normalize(normalTransform * vertex.normal);
    }
    if (mirrors) std::swap(triangle[1], triangle[2]);
  }
  return mesh;
}

// The meshes must be two different objects, since a vector cannot insert a range of itself.
void Append(Mesh& mesh, const Mesh& other) { mesh.insert(mesh.end(), other.begin(), other.end()); }

Vertex NearestOnSurface(const Mesh& mesh, glm::vec3 point) {
  Vertex nearest{};
  float nearestDistance = kFar;
  for (const Triangle& triangle : mesh) {
    const auto& [a, b, c] = triangle;
    const glm::vec3 normal = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
    const glm::vec3 candidate = NearestOnTriangle(triangle, normal, point);
    const float distance = glm::distance(candidate, point);
    // On a tie the earlier triangle wins. The result has the flat normal and the first corner's
    // colour, nothing blended.
    if (distance >= nearestDistance) continue;
    nearest = {candidate, normal, a.color};
    nearestDistance = distance;
  }
  return nearest;
}

}  // namespace shelvora::bake
