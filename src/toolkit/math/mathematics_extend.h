// Directions and Bezier curves in space. Angles are degrees.
#pragma once

#include "engine/scene/component.h"

namespace shelvora::MathematicsExtend {

/// The direction at length 1; the zero vector when it is too short to have one.
Vec3 Unit(Vec3 direction);
/// From 0 to 180; 0 when either has no direction.
float Angle(Vec3 one, Vec3 other);

/// Whether the target lies within the distances, in a cone of `maxAngle` about the object's forward direction.
bool CurveRange(Ref<Node> self, Vec3 targetPosition, float minDistance, float maxDistance, float maxAngle);
Vec3 BetweenPoint(Vec3 start, Vec3 end, float percent = 0.5f);
Vec3 AlongDirection(Vec3 position, Vec3 direction, float value);
Vec3 AlongDirection(Ref<Node> self, Vec3 direction, float value);
/// Sets the local rotation that looks along `direction`, y up.
void RotateToDirection(Ref<Node> self, Vec3 direction);
/// A horizontal direction at right angles to `dir`.
Vec3 VerticalDirection(Vec3 dir);
/// Above 0 when the target is ahead, below 0 when behind.
float ForwardOrBack(Ref<Node> self, Vec3 targetPosition);
/// Above 0 when the target is to the right, below 0 when to the left.
float LeftOrRight(Ref<Node> self, Vec3 targetPosition);
/// 1 is right and ahead, 2 right and behind, 3 left and behind, 4 left and ahead.
int GetQuadrant(Vec3 selfDirection);

/// The point at `t` of the curve with these control points. Throws std::out_of_range without any.
Vec3 NOrderBezier(float t, std::vector<Vec3> p, bool isShowLine = false);
/// `pointCount` + 1 points at even steps of t, both ends included.
std::vector<Vec3> BezierPath(const std::vector<Vec3>& p, int pointCount = 30);
float BezierLength(const std::vector<Vec3>& p, int pointCount = 30);
/// The unit tangent of a cubic curve; forward for any other.
Vec3 BezierTangent(float t, const std::vector<Vec3>& p);

}  // namespace shelvora::MathematicsExtend
