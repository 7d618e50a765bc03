// The bases of objects of which there is one.
#pragma once

#include <memory>

#include "engine/scene/scene.h"

namespace shelvora {

/// A plain object, made on first use.
template <class T>
class Singleton : public Owner {
 public:
  static T& I() {
    if (!_instance) _instance = std::make_shared<T>();
    return *_instance;
  }

  /// Ends the instance; the next I() makes a new one.
  static void Dispose() { _instance.reset(); }

 private:
  static inline std::shared_ptr<T> _instance;
};

/// A component that a scene holds. The first to be created is the instance. Subclasses set up in Constructor
/// and tear down in Destructor.
template <class T>
class SceneSingleton : public Component {
 public:
  /// Null while there is none.
  static Ref<T> I() { return _instance; }

 protected:
  virtual void Constructor() {}
  virtual void Destructor() {}

  void OnCreate() override {
    if (!_instance) _instance = &dynamic_cast<T&>(*this);
    Constructor();
  }

  void OnTeardown() override {
    Destructor();
    if (_instance.Get() == this) _instance = nullptr;
  }

  static inline Ref<T> _instance;
};

/// The persistent object "SingletonRoot", made on first use.
Ref<Node> SingletonRoot();

/// A component that is made on first use and lives for the whole run, below the singleton root.
template <class T>
class RootSingleton : public SceneSingleton<T> {
 public:
  static Ref<T> I() {
    if (!_instance) _instance = Scene::Create(TypeName(typeid(T)), Root())->template AddComponent<T>();
    return _instance;
  }

  static Ref<Node> Root() { return SingletonRoot(); }
  void Dispose() { this->Object()->Destroy(); }

 protected:
  using SceneSingleton<T>::_instance;

  void OnCreate() override {
    if (!_instance) this->Object()->SetParent(Root());
    SceneSingleton<T>::OnCreate();
  }
};

}  // namespace shelvora
