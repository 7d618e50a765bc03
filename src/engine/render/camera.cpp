/*
 * Maps points between world, viewport and screen, and lists the running cameras as they are
 * enabled and disabled. The viewport conversions and the orthographic projection share
 * HalfExtentAt, so they agree on what fills the screen. The screen conversions only rescale the
 * viewport ones by the screen's size. The object's pose is read anew on each call.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/device/screen.h"

namespace shelvora {
namespace {

std::vector<Ref<Camera>> runningCameras;

}  // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
  const auto main = std::ranges::find_if(runningCameras, [](const Ref<Camera>& camera) { return camera->_main; });
  return main != runningCameras.end() ? *main : nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = runningCameras;
  // Stable, so cameras of equal depth keep the order in which they were enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::Depth);
  return cameras;
}

void Camera::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _main, _orthographic, _orthographicSize, _fieldOfView, _near, _far, _depth, _layers, _clearColor);
}

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

// An empty list sees nothing, while an unset one sees every layer.
bool Camera::Sees(int layer) const { return !_layers || std::ranges::count(*_layers, layer) > 0; }

Mat4 Camera::ViewMatrix() const {
  // The inverse of the object's pose without its scale: the point is moved first, then turned
  // back.
  return glm::translate(glm::mat4_cast(glm::conjugate(Object()->Rotation())), -Object()->Position());
}

Mat4 Camera::ProjectionMatrix() const {
  if (!_orthographic) return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _near, _far);
  const Vec2 half = HalfExtentAt(0);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen(ViewMatrix() * Vec4(point, 1));
  // With a half width of 10, a point 5 to the right lands at 5 / 10 / 2 + 0.5 = 0.75.
  return {Vec2(seen) / HalfExtentAt(seen.z) / 2.f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 seen((Vec2(point) * 2.f - 1.f) * HalfExtentAt(point.z), point.z);
  return Object()->Position() + Object()->Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Screen::Size(), 1); }
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(Screen::Size(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // The ray starts on the near plane, so distances along it don't count from the camera's
  // position.
  const Vec3 origin = ScreenToWorld({point, _near});
  return {origin, glm::normalize(ScreenToWorld({point, _far}) - origin)};
}

void Camera::AddOverlay(Ref<Overlay> overlay) {
  std::erase(_overlays, nullptr);
  if (std::ranges::count(_overlays, overlay) == 0) _overlays.push_back(overlay);
}

std::vector<Ref<Overlay>> Camera::Overlays() const {
  std::vector<Ref<Overlay>> overlays = _overlays;
  std::erase(overlays, nullptr);
  std::ranges::stable_sort(overlays, {}, &Overlay::SortingOrder);
  return overlays;
}

void Camera::OnEnable() { runningCameras.emplace_back(this); }
void Camera::OnDisable() { std::erase(runningCameras, this); }

Vec2 Camera::HalfExtentAt(float distance) const {
  // In perspective the extent grows with distance: 60 degrees at distance 10 give 10 * tan(30°),
  // about 5.77.
  const float halfHeight = _orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
  return {halfHeight * Aspect(), halfHeight};
}

}  // namespace shelvora
