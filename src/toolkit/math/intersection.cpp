/*
 * Segment crossings and point containment are the two basic tests, and the rectangle test combines
 * them. Polygons are closed implicitly, the last vertex being joined to the first.
 */
#include "toolkit/math/intersection.h"

#include <algorithm>
#include <array>

namespace shelvora::Intersection {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool lineLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const float determinant = Cross(a2 - a1, b2 - b1);
  // Zero also results when a segment has no length, and it must not reach the divisions.
  if (determinant == 0) return false;
  const float alongA = Cross(b2 - b1, a1 - b1) / determinant;
  const float alongB = Cross(a2 - a1, a1 - b1) / determinant;
  return alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1;
}

bool linePolygon(Vec2 a1, Vec2 a2, std::span<const Vec2> b) {
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (lineLine(a1, a2, b[i], b[(i + 1) % b.size()])) return true;
  }
  return false;
}

bool pointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 end = polygon[i];
    const Vec2 start = polygon[(i + polygon.size() - 1) % polygon.size()];
    // Counting a vertex level with the point as below it keeps a ray through that vertex from
    // counting one crossing twice. It also skips level edges, which would divide by zero.
    if ((end.y > point.y) == (start.y > point.y)) continue;
    if (point.x < end.x + (point.y - end.y) * (start.x - end.x) / (start.y - end.y)) inside = !inside;
  }
  return inside;
}

bool RectPolygon(const Rect& a, std::span<const Vec2> b) {
  // Listed in order round the rectangle, so that neighbours form its edges.
  const std::array<Vec2, 4> corners{a.min, {a.min.x, a.Max().y}, a.Max(), {a.Max().x, a.min.y}};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (linePolygon(corners[i], corners[(i + 1) % corners.size()], b)) return true;
  }
  // Without crossing edges, the shapes can only overlap if one holds the other, so both directions
  // are tested.
  return std::ranges::any_of(b, [&](Vec2 vertex) { return pointInPolygon(vertex, corners); }) ||
         std::ranges::any_of(corners, [&](Vec2 corner) { return pointInPolygon(corner, b); });
}

}  // namespace shelvora::Intersection
