// The function of the shuffle booster: it tosses the pile, and then cools down.
#pragma once

#include "engine/tween/tween.h"
#include "framework/events/event_keys.h"
#include "level/functions/function_base.h"
#include "puzzle/goods/element.h"

namespace shelvora {

class PropViewExtend;

class RefreshControl : public FunctionBase {
 public:
  static constexpr events::Key kSuccessEvent = "Use_Refresh_Function_Success";

  void Destroy() override { _delayTween.Kill(); }
  /// Takes a Ref<PropControl>, whose shuffle button shows the cooldown. Without that button it cannot be used.
  void Init(const FunctionArgs& param) override;
  /// Refuses while it cools, and when no good is free to move.
  bool Use(const FunctionArgs& param) override;

 private:
  virtual void Effect(const ElementList& /*elements*/) {}
  void _StartCooling(float duration);

  bool _isCooling = false;
  Tween _delayTween;
  Ref<PropViewExtend> _refreshProp;
};

class OrdinaryRefreshControl : public RefreshControl {
  void Effect(const ElementList& elements) override;
};

}  // namespace shelvora
