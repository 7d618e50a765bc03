// Clears a self-contained particle effect away once it has played.
//
//     "ParticleSystemControl": {"kOperateType": "Destroy", "fDelay": 0}
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

enum class ParticleSystemOperateType { None, Hide, Destroy };
ENUM_NAMES(ParticleSystemOperateType, None, Hide, Destroy)

/// The wait starts at the component's first frame, and so happens once. It lasts `fDelay` seconds, or the
/// effect's play time where that is 0.
class ParticleSystemControl : public Component {
 public:
  void Fields(FieldList& fields) override;
  /// Shows and plays the effect. `callback` comes at the end of the wait.
  void Play(Action callback = nullptr);

 private:
  void OnFirstFrame() override;
  Routine WaitAndClear();

  ParticleSystemOperateType _kOperateType = ParticleSystemOperateType::None;
  float _fDelay = 0;
  Action _funcComplete;
};

}  // namespace shelvora
