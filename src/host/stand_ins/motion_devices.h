// Haptics and the gyroscope, on the few desktops that have them.
#pragma once

#include <memory>

#include "engine/device/device.h"

struct _SDL_Haptic;
struct _SDL_Sensor;

namespace shelvora::host {

/// The first force-feedback device that can rumble.
class Rumble : public HapticsService {
 public:
  Rumble();

  bool IsSupported() const override { return _device != nullptr; }
  void Initialize() override { _initialized = true; }
  void Release() override { _initialized = false; }
  void Impact(ImpactStrength strength) override;

 private:
  std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> _device;
  bool _initialized = false;
};

/// The sensor reports how fast the device turns; the attitude is the sum of that since it was enabled.
class Gyroscope : public GyroscopeService {
 public:
  Gyroscope();

  bool IsSupported() const override { return _sensor != nullptr; }
  void Enable(float updateIntervalSeconds) override { _updateInterval = updateIntervalSeconds; }
  Quat Attitude() const override { return _reported; }

  void Advance(float seconds);

 private:
  std::unique_ptr<_SDL_Sensor, void (*)(_SDL_Sensor*)> _sensor;
  std::optional<float> _updateInterval;
  float _sinceReport = 0;
  Quat _attitude = kNoRotation;
  Quat _reported = kNoRotation;
};

}  // namespace shelvora::host
