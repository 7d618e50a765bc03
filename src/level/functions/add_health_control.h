// The function of the heart booster.
#pragma once

#include "level/functions/function_base.h"

namespace shelvora {

class AddHealthControl : public FunctionBase {
 public:
  /// Takes the hearts to add, an int. Refuses while the hearts are full or all lost.
  bool Use(const FunctionArgs& param) override;
};

}  // namespace shelvora
