#include "engine/scene/scene.h"

#include "engine/scene/template.h"

namespace shelvora {
namespace {

std::vector<Ref<Component>> createdComponents;  // in the order of creation
std::vector<Ref<Node>> doomedNodes;

// Tries every child of a name, since an inactive one may come before an active one of the same name.
Ref<Node> FindActiveAt(const Node& top, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (int i = 0; i < top.ChildCount(); ++i) {
    const Ref<Node> child = top.Child(i);
    if (child->Name() != name || !child->IsActiveInScene()) continue;
    if (slash == std::string_view::npos) return child;
    if (const Ref<Node> found = FindActiveAt(*child, path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Node> FindActiveBelow(const Node& top, std::string_view path) {
  if (const Ref<Node> found = FindActiveAt(top, path)) return found;
  for (int i = 0; i < top.ChildCount(); ++i) {
    if (const Ref<Node> found = FindActiveBelow(*top.Child(i), path)) return found;
  }
  return nullptr;
}

}  // namespace

Ref<Node> Scene::Clone(const Node& original, Ref<Node> parent) { return Add(Copy(original), parent); }

Ref<Node> Scene::Find(std::string_view path) { return FindActiveBelow(Root(), path); }

int Scene::ObjectCount() {
  int count = -1;  // the root is none of the game's
  Root().Walk(Inactive::Include, [&](const Node&) { ++count; });
  return count;
}

void Scene::Load(const std::string& templatePath) {
  const Asset<Template> source = Resources::Load<Template>(templatePath);
  if (!source) throw ResourceError(templatePath, "no such scene");
  for (const Ref<Node>& node : TopLevel()) {
    if (!node->_persistent) node->Destroy();
  }
  DestroyDoomed();

  // All are in place before the first is created, so that each can find the others.
  const std::unique_ptr<Node> holder = Copy(source->Root());
  const std::vector<Ref<Node>> objects = holder->Children();
  for (const Ref<Node>& node : objects) Root().Adopt(node->Detach());
  for (const Ref<Node>& node : objects) node->SyncActivity();
}

// The hidden parent of the top-level objects. A tree that does not hang from it is dormant.
Node& Scene::Root() {
  static Node& root = []() -> Node& {
    static Node node("");
    node._activeInScene = true;
    return node;
  }();
  return root;
}

Ref<Node> Scene::Add(std::unique_ptr<Node> tree, Ref<Node> parent) {
  Node& added = (parent ? *parent : Root()).Adopt(std::move(tree));
  added.SyncActivity();
  return &added;
}

std::unique_ptr<Node> Scene::Copy(const Node& original) {
  CloneMap copies;
  std::vector<Component*> components;
  std::unique_ptr<Node> tree = original.CopyTree(copies, components);
  for (Component* component : components) FieldsOf(*component).Remap(copies);
  return tree;
}

void Scene::Enlist(Ref<Component> component) { createdComponents.push_back(component); }

void Scene::Doom(Ref<Node> node) {
  if (node->IsWithin(Root())) doomedNodes.push_back(node);
}

void Scene::ForEachRunning(const std::function<void(Component&)>& step) {
  // By index, because a step may create components; they are reached in the same walk.
  for (std::size_t i = 0; i < createdComponents.size(); ++i) {
    Component* component = createdComponents[i].Get();
    if (component && component->_running) step(*component);
  }
}

void Scene::RunFirstFrames() {
  ForEachRunning([](Component& component) {
    if (!std::exchange(component._hadFirstFrame, true)) component.Run(&Component::OnFirstFrame);
  });
}

void Scene::Update() {
  ForEachRunning([](Component& component) {
    if (component._hadFirstFrame) component.Run(&Component::OnUpdate);
  });
}

void Scene::StepRoutines() {
  for (std::size_t i = 0; i < createdComponents.size(); ++i) {
    if (Component* component = createdComponents[i].Get()) component->StepRoutines();
  }
}

void Scene::LateUpdate() {
  ForEachRunning([](Component& component) {
    if (component._hadFirstFrame) component.Run(&Component::OnLateUpdate);
  });
}

void Scene::DestroyDoomed() {
  if (doomedNodes.empty()) return;
  // Nothing is freed until every teardown has run, so teardowns can still use each other's objects. They
  // may also doom more.
  for (std::size_t i = 0; i < doomedNodes.size(); ++i) TearDown(*doomedNodes[i]);
  for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
    if (node) node->Detach();
  }
  std::erase(createdComponents, nullptr);
}

void Scene::TearDown(Node& node) {
  node.SetActive(false);
  for (const Ref<Component>& component : node.GetComponentsInChildren<Component>(Inactive::Include)) {
    if (std::exchange(component->_created, false)) component->Run(&Component::OnTeardown);
  }
}

void Scene::NotifyPause(bool paused) {
  ForEachRunning([&](Component& component) { component.Guard([&] { component.OnAppPause(paused); }); });
}

void Scene::NotifyFocus(bool focused) {
  ForEachRunning([&](Component& component) { component.Guard([&] { component.OnAppFocus(focused); }); });
}

void Scene::NotifyQuit() {
  ForEachRunning([](Component& component) { component.Run(&Component::OnAppQuit); });
}

void Scene::Clear() {
  // A teardown may create objects, such as a singleton that it asks for.
  while (Root().ChildCount() > 0) {
    doomedNodes = TopLevel();
    DestroyDoomed();
  }
}

}  // namespace shelvora
