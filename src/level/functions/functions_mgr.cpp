/*
 * Builds the set of functions for a level and keeps one for each type. Init discards the previous
 * set, then creates each function and passes it its arguments; teardown discards the set as well.
 */
#include "level/functions/functions_mgr.h"

#include "level/functions/add_health_control.h"
#include "level/functions/back_control.h"
#include "level/functions/destroy_control.h"
#include "level/functions/fill_control.h"
#include "level/functions/function_views.h"
#include "level/functions/random_hint_control.h"
#include "level/functions/refresh_control.h"
#include "level/props/prop_control.h"

namespace shelvora {
namespace {

/// No good carries a function of its own, so there is never one to use.
class RandomUseElementFunctionControl : public FunctionBase {
 public:
  bool Use(const FunctionArgs&) override { return false; }
};

}  // namespace

REGISTER_COMPONENT(FunctionsMgr);

template <class Function>
void FunctionsMgr::Register(FunctionType type, const FunctionArgs& param) {
  // Assigning over an existing entry would free the old function without calling its Destroy, so
  // Init clears the map first.
  _functions[type] = std::make_unique<Function>();
  Get(type).Init(param);
}

void FunctionsMgr::Init(Ref<MagnetView> magnetView, Ref<PropControl> propControl) {
  _Clear();
  // The argument must be a Ref<MagnetView> exactly, because SingleArg matches the stored type and
  // DestroyControl ignores anything else.
  Register<DestroyControl>(FunctionType::Destroy, {magnetView});
  Register<RandomUseElementFunctionControl>(FunctionType::RandomUseElementFunction);
  Register<RandomHintControl>(FunctionType::RandomHint);
  Register<AddHealthControl>(FunctionType::AddHealth);
  Register<ShelvesBackControl>(FunctionType::Back);
  Register<ShelvesFillControl>(FunctionType::Fill);
  Register<OrdinaryRefreshControl>(FunctionType::Refresh, {propControl});
}

void FunctionsMgr::_Clear() {
  // Destroy runs while the function still exists; DestroyControl, for one, ends its event
  // subscription there.
  for (const auto& [type, function] : _functions) function->Destroy();
  _functions.clear();
}

}  // namespace shelvora
