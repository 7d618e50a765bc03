// Lowers a panel's top edge below the notch of the screen, once, when it is created.
//
//     "AreaFitComponent": {"bUpOffset": true}
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

/// The panel lies on a canvas that the main camera shows.
class AreaFitComponent : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  static bool IsIPad();
  void OnCreate() override;

  bool _bUpOffset = true;
  bool _bDownOffset = false;  // accepted from templates, without effect
};

}  // namespace shelvora
