/*
 * Passes impacts to the device's haptics while a switch held in memory is on. A single component,
 * kept across scenes, initializes the haptics when it is created and releases them at its
 * teardown.
 */
#include "level/vibration_controller.h"

#include "data/center/storage/prefs_operator.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"

namespace shelvora {

REGISTER_COMPONENT(VibrationController);

Ref<VibrationController> VibrationController::Instance() {
  static Ref<VibrationController> instance;
  // Tested on each call, so a new component is made if the old one is gone.
  if (!instance) {
    instance = Scene::Create("VibrationController")->AddComponent<VibrationController>();
    instance->Object()->KeepAcrossScenes();
  }
  return instance;
}

void VibrationController::OnCreate() {
  // The record's own default is on, whatever the device, so the stored value is read directly.
  _isShockOn = PrefsOperator::GetBool("User.bVibrate", Device::Haptics().IsSupported());
  // Does not depend on the switch, because SetShockOn may turn impacts on later without
  // initializing anything.
  Device::Haptics().Initialize();
}

void VibrationController::OnTeardown() { Device::Haptics().Release(); }

void VibrationController::ImpactL() const { Play(ImpactStrength::Light); }

void VibrationController::ImpactM() const { Play(ImpactStrength::Medium); }

void VibrationController::ImpactH() const { Play(ImpactStrength::Heavy); }

void VibrationController::Play(ImpactStrength strength) const {
  if (_isShockOn) Device::Haptics().Impact(strength);
}

}  // namespace shelvora
