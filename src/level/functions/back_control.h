// Takes goods off the platform and back into the pile: for the booster, after a mismatch and at a revive.
#pragma once

#include "framework/events/event_keys.h"
#include "level/functions/function_base.h"
#include "puzzle/goods/element.h"

namespace shelvora {

class BackControl : public FunctionBase {
 public:
  static constexpr events::Key kSuccessEvent = "Use_Back_Function_Success";

  /// Takes a bool: true for all placed goods, false for the newest. Refuses while such a good is still landing.
  bool Use(const FunctionArgs& param) override;

 private:
  virtual void Effect(Element& /*element*/) {}
};

class ShelvesBackControl : public BackControl {
  void Effect(Element& element) override;
};

}  // namespace shelvora
