// Turns its object as the device is held. Without a gyroscope the object keeps its rotation.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class GyroscopeComponent : public Component {
 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

  bool _bHaveGyroscope = false;
};

}  // namespace shelvora
