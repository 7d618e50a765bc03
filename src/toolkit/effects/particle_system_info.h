// Plays the particle effect on its object, and knows when it is over.
//
//     "ParticleSystemInfo": {"status": "Stop"}
#pragma once

#include "engine/render/particles/particle_system.h"

namespace shelvora {

enum class ParticleSystemStatus { Playing, Pause, Stop };
ENUM_NAMES(ParticleSystemStatus, Playing, Pause, Stop)

/// Its timed stops are tweens bound to its object.
class ParticleSystemInfo : public Component {
 public:
  void Fields(FieldList& fields) override;

  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  /// With `isDestroy`, the status stays as it is and the object ends 2 s later, when its particles have faded.
  void Stop(bool isDestroy = false, bool withChildren = true);
  /// Plays, and stops `offset` seconds after the effect's play time.
  void PlayOnce(bool isDestroy = false, float offset = 0, bool withChildren = true);
  /// Stops after `duration` seconds if it is playing then. Replaces an earlier timed stop.
  void AddDuration(float duration, bool isDestroy = false, bool withChildren = true);
  /// Called once, at the next stop. Replaces an earlier one.
  void AddPlayCompletedCallback(Action callback) { _playCompletedCallback = std::move(callback); }

  void SetPosition(Vec3 position, bool isLocal = true);
  void SetAngle(Vec3 angle) { Object()->SetLocalEulerAngles(angle); }
  void SetParent(Ref<Node> node, bool worldPositionStays = true) { Object()->SetParent(node, worldPositionStays); }

  /// A pool may reuse an effect whose status is Stop.
  ParticleSystemStatus status = ParticleSystemStatus::Stop;

 private:
  void OnCreate() override;
  void OnTeardown() override;
  Ref<ParticleSystem> Particle() const { return GetComponent<ParticleSystem>(); }
  void ReportCompletion() { std::exchange(_playCompletedCallback, nullptr)(); }

  Action _playCompletedCallback;
};

}  // namespace shelvora
