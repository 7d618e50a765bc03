// The payload that a button carries for its owner.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

struct DataBase : Component {
  void Fields(FieldList& fields) override;

  int nParam = 0;
  std::string sParam;
};

}  // namespace shelvora
