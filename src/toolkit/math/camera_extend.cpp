/*
 * Everything here rests on one right triangle: half the visible height over the distance is the
 * tangent of half the field of view. The first functions solve it for each of its quantities, and
 * the viewport functions apply it to a camera and its axes.
 */
#include "toolkit/math/camera_extend.h"

namespace shelvora::CameraExtend {
namespace {

// At 90 degrees this is 1, so a distance of 5 shows a height of 10.
float HalfHeightAtUnitDistance(float fieldOfView) { return std::tan(glm::radians(fieldOfView * 0.5f)); }

}  // namespace

float GetAreaHeightByCamera(float fieldOfView, float distance) {
  return 2 * distance * HalfHeightAtUnitDistance(fieldOfView);
}

float GetDistanceByCamera(float fieldOfView, float areaHeight) {
  return areaHeight * 0.5f / HalfHeightAtUnitDistance(fieldOfView);
}

float GetFieldOfViewByCamera(float areaHeight, float distance) {
  return glm::degrees(2 * std::atan(areaHeight * 0.5f / distance));
}

float AreaWidth(Ref<Camera> camera, float areaHeight) { return camera->Aspect() * areaHeight; }

float HorizontalFOV(Ref<Camera> camera, float areaHeight, float distance) {
  // Angles don't grow in step with widths, so the aspect is applied to the height. With an aspect
  // of 2, a height of 10 and a distance of 5, the result is about 127 degrees, not 180.
  return GetFieldOfViewByCamera(AreaWidth(camera, areaHeight), distance);
}

ViewportExtent ViewportHalfWidthAndHalfHeight(Ref<Camera> camera, float z) {
  // The straight distance, not the depth along the view: from (3, 0, 0) to z 4 it is 5.
  const float distance = glm::distance(camera->Object()->Position(), kForward * z);
  const float halfHeight = distance * HalfHeightAtUnitDistance(camera->FieldOfView());
  return {distance, AreaWidth(camera, halfHeight), halfHeight};
}

std::array<Vec3, 4> ViewportPoints(Ref<Camera> camera, float z) {
  const ViewportExtent extent = ViewportHalfWidthAndHalfHeight(camera, z);
  const Ref<Node> eye = camera->Object();
  const Vec3 center = eye->Position() + eye->Forward() * extent.distance;
  const Vec3 right = eye->Right() * extent.halfWidth;
  const Vec3 up = eye->Up() * extent.halfHeight;
  return {center - right + up, center + right + up, center - right - up, center + right - up};
}

}  // namespace shelvora::CameraExtend
