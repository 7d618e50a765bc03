// Short haptic impacts, for as long as the player wants them.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

enum class ImpactStrength;

class VibrationController : public Component {
 public:
  /// Made on first use, with the stored switch or, without one, switched on if the device can vibrate.
  static Ref<VibrationController> Instance();

  bool IsShockOn() const { return _isShockOn; }
  /// Holds for this run only: the settings store the switch.
  void SetShockOn(bool on) { _isShockOn = on; }

  void Impact() const { ImpactM(); }
  void ImpactL() const;
  void ImpactM() const;
  void ImpactH() const;

 private:
  void OnCreate() override;
  void OnTeardown() override;
  void Play(ImpactStrength strength) const;

  bool _isShockOn = false;
};

}  // namespace shelvora
