// The base of the level scene's managers, of which the scene has one each.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

template <class T>
class LevelSingleton : public Component {
 public:
  /// Null outside the level scene.
  static Ref<T> Instance() { return _instance; }

 protected:
  void OnCreate() override { _instance = static_cast<T*>(this); }

 private:
  static inline Ref<T> _instance;
};

}  // namespace shelvora
