/*
 * Drives rumble and gyroscope through SDL, each using the first fitting device found at
 * construction. Where there is none, the pointer stays null and the calls do nothing. The
 * gyroscope's turning speed is added up in Advance and handed out at the interval that the game
 * asked for.
 */
#include "host/stand_ins/motion_devices.h"

#include <SDL.h>

namespace shelvora::host {
namespace {

struct Pulse {
  float strength;
  Uint32 milliseconds;
};
constexpr Pulse kPulses[] = {{0.3f, 20}, {0.6f, 35}, {1.f, 55}};  // by ImpactStrength

}  // namespace

Rumble::Rumble() : _device(nullptr, SDL_HapticClose) {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int index = 0; index < SDL_NumHaptics() && !_device; ++index) {
    _device.reset(SDL_HapticOpen(index));
    // A device that opens but cannot rumble is closed again, which lets the loop try the next one.
    if (_device && SDL_HapticRumbleInit(_device.get()) != 0) _device.reset();
  }
}

void Rumble::Impact(ImpactStrength strength) {
  // The strength is used as an index, so kPulses must keep the order of the enum and have an entry
  // for each value.
  const Pulse& pulse = kPulses[static_cast<int>(strength)];
  if (_device && _initialized) SDL_HapticRumblePlay(_device.get(), pulse.strength, pulse.milliseconds);
}

Gyroscope::Gyroscope() : _sensor(nullptr, SDL_SensorClose) {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int index = 0; index < SDL_NumSensors() && !_sensor; ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_GYRO) _sensor.reset(SDL_SensorOpen(index));
  }
}

void Gyroscope::Advance(float seconds) {
  Vec3 radiansPerSecond{0};
  if (!_sensor || !_updateInterval || SDL_SensorGetData(_sensor.get(), &radiansPerSecond.x, 3) != 0) return;
  // A speed of 0.5 radians a second over 0.02 seconds adds a turn of 0.01. It is multiplied on the
  // right because the sensor measures about the device's own axes, and normalised so that rounding
  // errors do not build up.
  _attitude = glm::normalize(_attitude * Quat(radiansPerSecond * seconds));
  _sinceReport += seconds;
  // With an interval of 0.1 and steps of 0.04, the third step reaches 0.12 and publishes the
  // attitude. Counting then restarts at 0, without the 0.02 left over.
  if (_sinceReport < *_updateInterval) return;
  _sinceReport = 0;
  _reported = _attitude;
}

}  // namespace shelvora::host
