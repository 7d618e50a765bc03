// A plain object that owns one instance of a template.
#pragma once

#include <memory>

#include "framework/res_mgr.h"
#include "toolkit/scene/component_extend.h"

namespace shelvora {

/// TCls is the subclass; TComp the component at the root of its template.
template <class TComp, class TCls>
class BaseBehaviour : public Owner {
 public:
  /// With a missing template the object is made all the same, without a component.
  static std::unique_ptr<TCls> Create() {
    auto created = std::make_unique<TCls>();
    BaseBehaviour& base = *created;
    base._rootComp = ResMgr::LoadRes<TComp>(base.TemplatePath());
    base.Constructor();
    return created;
  }

  Ref<TComp> GetComponent() const { return _rootComp; }
  void SetParent(Ref<Node> parent, bool worldPositionStays) {
    _rootComp->Object()->SetParent(parent, worldPositionStays);
  }

  virtual void Destroy() {
    Destructor();
    if (_rootComp) ComponentExtend::DestroySelf(_rootComp);
    _rootComp = nullptr;
  }

 protected:
  virtual std::string TemplatePath() const = 0;
  virtual void Constructor() {}
  virtual void Destructor() {}

  Ref<TComp> _rootComp;
};

}  // namespace shelvora
