// The badge on a button that costs energy.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

/// Hides its object for as long as energy is unlimited.
class EnergyCostView : public Component {
 private:
  void OnCreate() override;
  void OnTeardown() override;
  void Refresh();
};

}  // namespace shelvora
