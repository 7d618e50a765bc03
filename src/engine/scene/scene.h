// The one scene: the tree of all objects, and the steps of their components' lives.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class Scene {
 public:
  Scene() = delete;

  /// A new empty object, the last child of `parent` or at the top level. T is Node or RectNode.
  template <std::derived_from<Node> T = Node>
  static Ref<T> Create(std::string name, Ref<Node> parent = nullptr) {
    return Add(std::make_unique<T>(std::move(name)), parent).template As<T>();
  }

  /// A copy of an object with its children, under the same name and with the same local values. Components
  /// are copied by their field lists; references to objects inside the original point into the copy.
  static Ref<Node> Clone(const Node& original, Ref<Node> parent = nullptr);

  /// The active object at a path. The path may start anywhere in the tree; top-level objects come first.
  static Ref<Node> Find(std::string_view path);
  static std::vector<Ref<Node>> TopLevel() { return Root().Children(); }
  static int ObjectCount();

  /// Destroys all that is not kept across scenes, and puts the children of the template at the top level.
  /// Not to be called while a frame runs.
  static void Load(const std::string& templatePath);

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  static Node& Root();
  static Ref<Node> Add(std::unique_ptr<Node> tree, Ref<Node> parent);
  static std::unique_ptr<Node> Copy(const Node& original);
  static void Enlist(Ref<Component> component);
  static void Doom(Ref<Node> node);

  static void ForEachRunning(const std::function<void(Component&)>& step);
  static void RunFirstFrames();
  static void Update();
  static void StepRoutines();
  static void LateUpdate();
  static void DestroyDoomed();
  static void TearDown(Node& node);
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();
  static void Clear();
};

}  // namespace shelvora
