// Components: the behaviour and looks that scene objects carry.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/fields/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

/// Lets templates name the component and lets it be cloned. Write it once, in the component's .cpp file.
#define REGISTER_COMPONENT(Type) static const bool k##Type##IsRegistered = ::shelvora::RegisterComponent<Type>(#Type)

namespace shelvora {

/// The life of a component, in order:
///  - Its fields are set from the template.
///  - OnCreate, when its object is first active. Of a new tree, children are created before their parent,
///    so a view finds its widgets ready.
///  - OnEnable and OnDisable, whenever it starts and stops running. A new tree is created whole before any
///    of it is enabled.
///  - OnFirstFrame, once, before its first OnUpdate.
///  - OnUpdate and OnLateUpdate in every frame while it runs, in the order of creation.
///  - OnTeardown at the end of the frame in which it was destroyed, if it was ever created.
/// An exception that leaves one of these is reported, and the frame goes on. Constructors and destructors
/// also run for the dormant copy inside a template, so they must not touch anything but members.
class Component : public Owner {
 public:
  Component() = default;
  Component(const Component&) = delete;

  /// Lists the template's fields and handlers. An override calls its base first.
  virtual void Fields(FieldList& fields);

  /// The object that carries this component.
  Ref<Node> Object() const { return _node; }
  template <class T>
  Ref<T> GetComponent() const {
    return _node->GetComponent<T>();
  }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the scene.
  bool IsRunning() const { return _running; }

  /// Runs the routine up to its first wait. It goes on in later frames, after the tweens, until it ends or
  /// the object is deactivated or destroyed. On an inactive object it is dropped.
  void StartRoutine(Routine routine);
  void StopRoutines() { _routines.clear(); }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnUpdate() {}
  /// After all updates, tweens and routines of the frame.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnTeardown() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}
  /// The rectangle of the component's RectNode has changed. Only while the component runs.
  virtual void OnRectChanged() {}

 private:
  friend class Node;
  friend class RectNode;
  friend class Scene;

  /// Runs one of the steps above; an error is reported with the component's name and object.
  void Run(void (Component::*step)());
  void Guard(const std::function<void()>& step);
  void CreateIfDue();
  void SyncRunning();
  void StepRoutines();

  Node* _node = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _hadFirstFrame = false;
  std::vector<std::shared_ptr<Routine>> _routines;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory create);

template <class T>
bool RegisterComponent(std::string_view name) {
  return RegisterComponent(name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

// Node's templates that need the whole of Component.

template <class T>
Ref<T> Node::GetComponent() const {
  for (const auto& component : _components) {
    if (T* found = dynamic_cast<T*>(component.get())) return {found, component->Life()};
  }
  return nullptr;
}

template <class T>
void Node::Collect(std::vector<Ref<T>>& found) const {
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->Life());
  }
}

/// A new component of a registered type; null when there is no such type.
std::unique_ptr<Component> MakeComponent(std::string_view name);
std::unique_ptr<Component> MakeComponent(const std::type_info& type);

}  // namespace shelvora
