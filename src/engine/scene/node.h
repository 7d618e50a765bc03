// Scene objects. A Node is an object and its transform in one. Include component.h to use it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields/fields.h"
#include "engine/core/fields/type_name.h"

namespace shelvora {

class Component;

enum class Inactive { Skip, Include };

/// A named place in the scene's tree, with components. The scene owns it: make one with Scene::Create or
/// Instantiate, and end it with Destroy.
class Node : public Owner {
 public:
  explicit Node(std::string name);
  Node(const Node&) = delete;
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the top of the tree down to this object, joined by "/".
  std::string Path() const;
  /// From 0 to 31. Cameras and ray casts choose by masks of layers.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  /// The object's own flag.
  bool IsActive() const { return _active; }
  /// Whether it and all above it are active, and in the scene.
  bool IsActiveInScene() const { return _activeInScene; }
  void SetActive(bool active);
  /// Ends the object, its components and its children at the end of the frame.
  void Destroy();
  /// Keeps this top-level object, with its children, when another scene is loaded.
  void KeepAcrossScenes() { _persistent = true; }

  // The tree.

  /// Null for a top-level object.
  Ref<Node> Parent() const;
  /// Makes this the parent's last child; null is the top level. It keeps either its place in the world or its
  /// local values.
  void SetParent(Ref<Node> parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<Node> Child(int index) const { return _children.at(index).get(); }
  /// A copy of the list, so children may come and go while it is walked.
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  /// Later siblings are drawn over earlier ones. An index past the end means last.
  void SetSiblingIndex(int index);
  /// The descendant at a path of names such as "Panel/Title", active or not; null when there is none.
  Ref<Node> Find(std::string_view path) const;
  /// Whether this is `other` or lies below it.
  bool IsWithin(const Node& other) const;

  // Components. T may be a base class or an interface.

  /// If the object is active, the component is created and enabled before this returns.
  template <class T>
  Ref<T> AddComponent() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  /// Those of this object and its descendants, parents first.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Walk(inactive, [&](const Node& node) { node.Collect(found); });
    return found;
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    const std::vector<Ref<T>> found = GetComponentsInChildren<T>(inactive);
    return found.empty() ? nullptr : found.front();
  }
  /// That of this object or of the nearest above it.
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> own = GetComponent<T>();
    return own || !_parent ? own : _parent->GetComponentInParent<T>();
  }
  /// For walks that run every frame and add nothing.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // The transform. Local values are relative to the parent, the others to the world; angles are degrees.

  Vec3 LocalPosition() const { return _localPosition; }
  virtual void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
  /// Exact unless a rotated object lies below an unevenly scaled one.
  Vec3 WorldScale() const;
  /// Turns the object about an axis of the world through its own position.
  void Rotate(Vec3 worldAxis, float degrees);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  const Mat4& WorldMatrix() const;
  Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
  /// A coordinate along which the object is scaled to nothing comes out as 0.
  Vec3 WorldToLocal(Vec3 point) const;

 protected:
  /// A new object of the same kind with the same own values, without components and children.
  virtual std::unique_ptr<Node> CopyAlone() const;
  void CopyValuesTo(Node& copy) const;
  /// The object has a new parent, or its parent's rectangle has changed.
  virtual void FitToParent() {}
  void FitChildren();

 private:
  friend class Scene;
  friend class Template;

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const;
  void Walk(Inactive inactive, const std::function<void(const Node&)>& visit) const;
  void Attach(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  std::unique_ptr<Node> CopyTree(CloneMap& copies, std::vector<Component*>& newComponents) const;
  /// Brings the tree's components in line with its active flags.
  void SyncActivity();
  void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
  void MarkMoved();

  std::string _name;
  int _layer = 0;
  bool _active = true;
  bool _activeInScene = false;
  bool _persistent = false;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec3 _localPosition{0};
  Quat _localRotation = kNoRotation;
  Vec3 _localScale{1};
  mutable Mat4 _worldMatrix{1};
  mutable bool _moved = true;
};

/// The object that a template's reference names, seen from the object whose field is being read. "." is
/// that object and ".." its parent. Otherwise the first name is that of the nearest such object: below this
/// one, else below its parent, and so on. Further names go down child by child. Throws JsonError.
Ref<Node> ResolveReference(const JsonIn& in);

/// A reference to a component is written as the path of its object; "" is none.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const JsonIn& in) {
    const Ref<Node> node = ResolveReference(in);
    if constexpr (std::derived_from<T, Node>) {
      ref = node.As<T>();
    } else {
      ref = node ? node->GetComponent<T>() : nullptr;
    }
    if (node && !ref) in.Fail("\"" + in.Text() + "\" is not, and has no, " + TypeName(typeid(T)));
  }

  static void Remap(Ref<T>& ref, const CloneMap& copies) {
    const auto copy = copies.find(dynamic_cast<const Owner*>(ref.Get()));
    if (copy != copies.end()) ref = {dynamic_cast<T*>(copy->second), copy->second->Life()};
  }
};

}  // namespace shelvora
