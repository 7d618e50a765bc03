// A development aid on a camera: debug lines around what it shows at a depth.
//
//     "DrawViewport": {"zValue": 15}
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class DrawViewport : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnUpdate() override;

  float _zValue = 15;
};

}  // namespace shelvora
