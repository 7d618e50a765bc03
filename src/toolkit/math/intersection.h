// Whether segments, polygons and rectangles in the plane meet.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace shelvora::Intersection {

/// Segments that touch at an end meet; parallel ones never do.
bool lineLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
/// Whether the segment meets an edge of the polygon.
bool linePolygon(Vec2 a1, Vec2 a2, std::span<const Vec2> b);
/// By the even-odd rule.
bool pointInPolygon(Vec2 point, std::span<const Vec2> polygon);
bool RectPolygon(const Rect& a, std::span<const Vec2> b);

}  // namespace shelvora::Intersection
