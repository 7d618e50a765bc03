// How much a perspective camera shows at a distance. Fields of view are degrees, and vertical unless named otherwise.
#pragma once

#include "engine/render/camera.h"

namespace shelvora::CameraExtend {

float GetAreaHeightByCamera(float fieldOfView, float distance);
/// The distance at which that height exactly fills the view.
float GetDistanceByCamera(float fieldOfView, float areaHeight);
float GetFieldOfViewByCamera(float areaHeight, float distance);
/// The width that is shown together with that height.
float AreaWidth(Ref<Camera> camera, float areaHeight);
float HorizontalFOV(Ref<Camera> camera, float areaHeight, float distance);

struct ViewportExtent {
  float distance;
  float halfWidth;
  float halfHeight;
};

/// What the camera shows as far in front of it as the world point (0, 0, z) is away from it.
ViewportExtent ViewportHalfWidthAndHalfHeight(Ref<Camera> camera, float z);
/// The corners of that area in the world: top left, top right, bottom left, bottom right.
std::array<Vec3, 4> ViewportPoints(Ref<Camera> camera, float z);

}  // namespace shelvora::CameraExtend
