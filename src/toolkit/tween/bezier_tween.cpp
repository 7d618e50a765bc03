/*
 * Computes points on Bezier curves and moves nodes along them. The tween overloads all end in
 * MoveAlong and differ in the setter they hand it, SetLocalPosition or SetPosition. The Creator
 * functions leave the sampling to BezierPath, and CreatorBy first makes its controls absolute.
 */
#include "toolkit/tween/bezier_tween.h"

#include "toolkit/math/mathematics_extend.h"

namespace shelvora::BezierTween {
namespace {

Tween MoveAlong(Ref<Node> node, void (Node::*place)(Vec3), float duration, std::vector<Vec3> p) {
  // Checked here so that the caller gets the error, and because the writer below indexes the
  // points unchecked.
  if (p.size() < 3) throw std::out_of_range("a Bezier move needs at least three points");
  // The writer owns its points, as it runs long after the caller's list may be gone.
  Tweens::Writer write = [node, place, p = std::move(p)](float t) {
    ((*node).*place)(p.size() == 4 ? GetPoint(t, p[0], p[1], p[2], p[3]) : GetPoint(t, p[0], p[1], p[2]));
  };
  // The node's own position is not read: the move begins at p[0], wherever the node stands.
  return Tweens::Animate(node, duration, [write] { return write; }).SetTarget({});
}

}  // namespace

Vec3 GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  const float u = 1 - t;
  // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. A t outside 0 to 1 is not
  // clamped and runs past the ends.
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Tween TweenLocalBezier(Ref<Node> self, float duration, Vec3 p1, Vec3 p2, Vec3 p3) {
  return TweenLocalBezier(self, duration, {p1, p2, p3});
}

Tween TweenLocalBezier(Ref<Node> self, float duration, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
  return TweenLocalBezier(self, duration, {p1, p2, p3, p4});
}

Tween TweenLocalBezier(Ref<Node> self, float duration, std::vector<Vec3> points) {
  return MoveAlong(self, &Node::SetLocalPosition, duration, std::move(points));
}

Tween TweenBezier(Ref<Node> self, float duration, Vec3 p1, Vec3 p2, Vec3 p3) {
  return TweenBezier(self, duration, {p1, p2, p3});
}

Tween TweenBezier(Ref<Node> self, float duration, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
  return TweenBezier(self, duration, {p1, p2, p3, p4});
}

Tween TweenBezier(Ref<Node> self, float duration, std::vector<Vec3> points) {
  return MoveAlong(self, &Node::SetPosition, duration, std::move(points));
}

std::vector<Vec3> Creator(Vec3 p0, Vec3 p1, Vec3 p2, int vertexCount) {
  return MathematicsExtend::BezierPath({p0, p1, p2}, vertexCount);
}

std::vector<Vec3> Creator(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int vertexCount) {
  return MathematicsExtend::BezierPath({p0, p1, p2, p3}, vertexCount);
}

std::vector<Vec3> CreatorBy(Vec3 p0, Vec3 p1, Vec3 p2, int vertexCount) {
  return Creator(p0, p0 + p1, p2, vertexCount);
}

std::vector<Vec3> CreatorBy(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int vertexCount) {
  // Both controls count from p0, not from each other: p0 = (10, 0, 0) and p2 = (0, 5, 0) give (10,
  // 5, 0). The end p3 stays absolute.
  return Creator(p0, p0 + p1, p0 + p2, p3, vertexCount);
}

}  // namespace shelvora::BezierTween
