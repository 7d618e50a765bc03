/*
 * Copies the device's attitude to the object's rotation at every update, after the sensor was
 * looked up at creation and enabled on the first frame.
 */
#include "toolkit/input/gyroscope_component.h"

#include "engine/device/device.h"

namespace shelvora {
namespace {

constexpr float kUpdateIntervalSeconds = 0.1f;
// As the right-hand factor, it turns about the device's own z axis.
const Quat kHalfTurnAboutZ{0, 0, 0, 1};

}  // namespace

REGISTER_COMPONENT(GyroscopeComponent);

void GyroscopeComponent::OnCreate() { _bHaveGyroscope = Device::Gyroscope().IsSupported(); }

void GyroscopeComponent::OnFirstFrame() {
  if (_bHaveGyroscope) Device::Gyroscope().Enable(kUpdateIntervalSeconds);
}

void GyroscopeComponent::OnUpdate() {
  if (_bHaveGyroscope) Object()->SetRotation(Device::Gyroscope().Attitude() * kHalfTurnAboutZ);
}

}  // namespace shelvora
