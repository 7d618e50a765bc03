// Moves along quadratic and cubic Bezier curves, and points on them. The first and last point of each call are
// the curve's ends; those between are its controls.
#pragma once

#include "engine/tween/tweens.h"

namespace shelvora::BezierTween {

Vec3 GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
Vec3 GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

// A move has no target: to stop one, keep it or give it an id. A list of exactly four points is a cubic curve;
// of any other the first three count, and fewer throw std::out_of_range.

Tween TweenLocalBezier(Ref<Node> self, float duration, Vec3 p1, Vec3 p2, Vec3 p3);
Tween TweenLocalBezier(Ref<Node> self, float duration, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);
Tween TweenLocalBezier(Ref<Node> self, float duration, std::vector<Vec3> points);
Tween TweenBezier(Ref<Node> self, float duration, Vec3 p1, Vec3 p2, Vec3 p3);
Tween TweenBezier(Ref<Node> self, float duration, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);
Tween TweenBezier(Ref<Node> self, float duration, std::vector<Vec3> points);

/// `vertexCount` + 1 points at even steps, both ends included.
std::vector<Vec3> Creator(Vec3 p0, Vec3 p1, Vec3 p2, int vertexCount);
std::vector<Vec3> Creator(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int vertexCount);
/// The same with the controls given relative to the start.
std::vector<Vec3> CreatorBy(Vec3 p0, Vec3 p1, Vec3 p2, int vertexCount);
std::vector<Vec3> CreatorBy(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int vertexCount);

}  // namespace shelvora::BezierTween
