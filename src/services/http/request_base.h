// What the request managers share: one instance each, and a check once a second.
#pragma once

#include "engine/core/fields/type_name.h"
#include "engine/core/game_time.h"
#include "engine/scene/scene.h"

namespace shelvora {

template <class T>
class RequestBase : public Component {
 public:
  static constexpr float CheckTimeInterval = 1;

  /// The manager, on a scene object of its own that is made when there is none.
  static T& Instance() {
    static Ref<T> instance;
    if (!instance) instance = Scene::Create(TypeName(typeid(T)))->template AddComponent<T>();
    return *instance;
  }

 protected:
  void OnUpdate() override {
    _duration += Time::Delta();
    if (_duration < CheckTimeInterval) return;
    _duration = 0;
    Check();
  }

  virtual void Check() { CheckCustomTimeout(); }
  virtual void CheckCustomTimeout() = 0;

 private:
  float _duration = 0;
};

}  // namespace shelvora
