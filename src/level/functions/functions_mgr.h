// The functions of the running level, made afresh at every level start.
#pragma once

#include <map>
#include <memory>

#include "level/functions/function_base.h"
#include "puzzle/level_singleton.h"

namespace shelvora {

class MagnetView;
class PropControl;

class FunctionsMgr : public LevelSingleton<FunctionsMgr> {
 public:
  void Init(Ref<MagnetView> magnetView, Ref<PropControl> propControl);
  /// Throws for a type that has no function: BecomeBullionElement and FreezeTime.
  FunctionBase& Get(FunctionType type) const { return *_functions.at(type); }

 private:
  void OnTeardown() override { _Clear(); }
  template <class Function>
  void Register(FunctionType type, const FunctionArgs& param = {});
  void _Clear();

  std::map<FunctionType, std::unique_ptr<FunctionBase>> _functions;
};

}  // namespace shelvora
