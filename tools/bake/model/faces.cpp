/*
 * Repairs the polygons of a solid, gives their corners smoothed normals and cuts them into
 * triangles. MeshOfSolid merges repeated corners, drops faces without area and turns the rest
 * outwards, in this order, because the later steps normalise area vectors and rely on their
 * direction. It then gathers the area vectors that meet at each corner, sums those within the
 * crease angle into a normal, and hands the polygon to ClipEars.
 */
#include "bake/model/faces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace shelvora::bake {
namespace {

constexpr float kTinyArea = 1e-7f;
constexpr float kLeastCreaseDegrees = 1;  // Despite rounding, a face always counts towards its own normals.

/// A position rounded so that corners which differ only by rounding errors count as one.
std::array<long, 3> Cell(glm::vec3 position) {
  // A cell is about 0.00012 units wide. For example, x = 1 scales to 8191.37 and x = 1.00001 to
  // 8191.45, and both round to 8191.
  constexpr float kCellsPerUnit = 8191;
  const glm::vec3 scaled = position * kCellsPerUnit + 0.37f;  // Off centre, so that no round number lies on a border.
  return {std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
}

/// Points along the face's normal and is as long as its area.
glm::vec3 AreaVector(const Face& face) {
  glm::vec3 sum(0);
  // Sums a fan of triangles around the first corner. In a concave face the surplus triangles point
  // the other way and cancel out. Fewer than three corners give zero, so MeshOfSolid drops such
  // faces.
  for (size_t i = 2; i < face.corners.size(); ++i) {
    sum += glm::cross(face.corners[i - 1] - face.corners[0], face.corners[i] - face.corners[0]);
  }
  return sum / 2.f;
}

// Neighbours are compared by cell, so a quad at the pole of a ball becomes a triangle. The search
// for repeats does not wrap round, hence the separate check of the last corner against the first.
void DropRepeatedCorners(Face& face) {
  auto& corners = face.corners;
  corners.erase(std::ranges::unique(corners, {}, Cell).begin(), corners.end());
  if (corners.size() > 1 && Cell(corners.front()) == Cell(corners.back())) corners.pop_back();
}

void TurnOutwards(std::vector<Face>& faces) {
  float volume = 0;
  // Each term is three times the signed volume of the pyramid from the origin to the face. For a
  // closed solid the sum is negative exactly when the faces are wound inwards, wherever the origin
  // lies.
  for (const Face& face : faces) volume += glm::dot(face.corners[0], AreaVector(face));
  if (volume >= 0) return;
  for (Face& face : faces) std::ranges::reverse(face.corners);
}

/// Whether `ear` bulges outwards and covers none of the polygon's other corners.
bool IsEar(const Triangle& ear, const std::vector<Vertex>& polygon, glm::vec3 normal) {
  const glm::vec3 a = ear[0].position, b = ear[1].position, c = ear[2].position;
  // Twice the signed area of the triangle, positive if the point lies to the left of the edge when
  // seen against the normal, which must have unit length.
  const auto leftness = [&](glm::vec3 from, glm::vec3 to, glm::vec3 point) {
    return glm::dot(glm::cross(to - from, point - from), normal);
  };
  const auto covered = [&](const Vertex& vertex) {
    const glm::vec3 p = vertex.position;
    // Compares positions and not indices, so other corners at the very place of one of the ear's
    // own do not block it.
    if (p == a || p == b || p == c) return false;
    return std::min({leftness(a, b, p), leftness(b, c, p), leftness(c, a, p)}) > -kTinyArea;
  };
  return leftness(a, b, c) > kTinyArea && std::ranges::none_of(polygon, covered);
}

void ClipEars(std::vector<Vertex> polygon, glm::vec3 normal, Mesh& mesh) {
  size_t tip = 0, misses = 0;
  while (polygon.size() >= 3) {
    const size_t count = polygon.size();
    tip %= count;
    const Triangle ear = {polygon[(tip + count - 1) % count], polygon[tip], polygon[(tip + 1) % count]};
    if (IsEar(ear, polygon, normal)) {
      mesh.push_back(ear);
      polygon.erase(polygon.begin() + tip);
      misses = 0;
    } else if (++misses > count) {
      // More misses in a row than there are corners left means that a whole round found no ear, so
      // going on would never end.
      throw std::runtime_error("the shape crosses itself");
    }
    // After a cut, tip already names the following corner, and this skips it, which spreads the
    // cuts round the polygon. A square 0 1 2 3 gives the triangles 3 0 1 and 1 2 3.
    ++tip;
  }
}

}  // namespace

Mesh MeshOfSolid(std::vector<Face> faces, float creaseDegrees) {
  std::ranges::for_each(faces, DropRepeatedCorners);
  std::erase_if(faces, [](const Face& face) { return glm::length(AreaVector(face)) < kTinyArea; });
  if (faces.empty()) throw std::runtime_error("the shape has no size");
  TurnOutwards(faces);

  std::map<std::array<long, 3>, std::vector<glm::vec3>> areasAt;
  for (const Face& face : faces) {
    const glm::vec3 area = AreaVector(face);
    for (const glm::vec3 corner : face.corners) areasAt[Cell(corner)].push_back(area);
  }

  const float creaseCosine = std::cos(glm::radians(std::max(creaseDegrees, kLeastCreaseDegrees)));
  Mesh mesh;
  for (const Face& face : faces) {
    const glm::vec3 normal = glm::normalize(AreaVector(face));
    std::vector<Vertex> polygon;
    for (const glm::vec3 corner : face.corners) {
      glm::vec3 sum(0);
      for (const glm::vec3 area : areasAt[Cell(corner)]) {
        // A larger dot product means a smaller angle. At 62 degrees the limit is 0.47: neighbours
        // at 60 degrees (0.5) blend, those at a right angle (0) stay apart. Adding unnormalised
        // vectors gives large faces more weight.
        if (glm::dot(glm::normalize(area), normal) >= creaseCosine) sum += area;
      }
      polygon.push_back({corner, glm::normalize(sum), face.color});
    }
    ClipEars(std::move(polygon), normal, mesh);
  }
  return mesh;
}

}  // namespace shelvora::bake
