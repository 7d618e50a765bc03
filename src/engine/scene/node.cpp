/*
 * Holds the tree of scene objects: who owns whom, where each stands and which are active. A parent
 * owns its children, so a move takes the node out with Detach and puts it back elsewhere, and
 * SetParent then has SyncActivity settle what the new place means for the components. Places are
 * stored relative to the parent, and world matrices are computed when asked for and marked stale
 * down the tree. Activity flags are updated for the whole tree before its components are created
 * or enabled.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace shelvora {
namespace {

Vec3 DivideOrZero(Vec3 dividend, Vec3 divisor) {
  // An axis scaled to 0 cannot be undone, so (6, 4, 2) by (2, 0, 1) gives (3, 0, 2) rather than an
  // infinity.
  for (int axis = 0; axis < 3; ++axis) dividend[axis] = divisor[axis] != 0 ? dividend[axis] / divisor[axis] : 0;
  return dividend;
}

// The shallowest objects of that name in the tree of `top`, itself included.
std::vector<Ref<Node>> NearestNamed(Ref<Node> top, std::string_view name) {
  // Goes down level by level and stops after the first level with a match, so the result holds all
  // matches of that depth. `top` is tried last: a descendant of that name wins over it.
  std::vector<Ref<Node>> found, level = top->Children();
  while (found.empty() && !level.empty()) {
    for (const Ref<Node>& node : std::exchange(level, {})) {
      if (node->Name() == name) found.push_back(node);
      std::ranges::copy(node->Children(), std::back_inserter(level));
    }
  }
  if (found.empty() && top->Name() == name) found.push_back(top);
  return found;
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}
Node::~Node() = default;

std::string Node::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

void Node::SetActive(bool active) {
  _active = active;
  SyncActivity();
}

void Node::Destroy() { Scene::Doom(this); }

// The root stays hidden from callers, so a top-level object seems to have no parent and Path
// leaves the root out.
Ref<Node> Node::Parent() const { return _parent != &Scene::Root() ? _parent : nullptr; }

void Node::SetParent(Ref<Node> parent, bool worldPositionStays) {
  Node& newParent = parent ? *parent : Scene::Root();
  // Checked before anything is detached, so a refused move leaves the tree as it was.
  if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved below itself");
  if (!_parent) throw std::logic_error(Path() + " is not in the scene");
  // Read now, since Detach clears the parent that these are derived from.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  newParent.Adopt(Detach());
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(DivideOrZero(scale, newParent.WorldScale()));
  }
  SyncActivity();
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  Node& parent = *_parent;
  // The index counts among the siblings that remain: of A, B, C, moving A to 1 gives B, A, C. The
  // parent stays the same, so nothing needs marking or fitting as in Adopt.
  std::unique_ptr<Node> self = Detach();
  _parent = &parent;
  parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

Ref<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A failed search goes on with the next child of the same name, so "A/B" is found even if only
    // the second A has a B.
    if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& other) const { return this == &other || (_parent && _parent->IsWithin(other)); }

void Node::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  // WorldToLocal and SetRotation use the conjugate as the inverse, which holds only for unit
  // quaternions.
  _localRotation = glm::normalize(rotation);
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  MarkMoved();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position); }

Quat Node::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

void Node::Rotate(Vec3 worldAxis, float degrees) {
  SetRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(worldAxis)) * Rotation());
}

const Mat4& Node::WorldMatrix() const {
  if (std::exchange(_moved, false)) {
    Mat4 local = glm::mat4_cast(_localRotation);
    // Scaling the columns applies the scale before the rotation, and the position comes last: with
    // scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = Vec4(_localPosition, 1);
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
  }
  return _worldMatrix;
}

Vec3 Node::WorldToLocal(Vec3 point) const {
  if (_parent) point = _parent->WorldToLocal(point);
  return DivideOrZero(glm::conjugate(_localRotation) * (point - _localPosition), _localScale);
}

std::unique_ptr<Node> Node::CopyAlone() const {
  auto copy = std::make_unique<Node>(_name);
  CopyValuesTo(*copy);
  return copy;
}

void Node::CopyValuesTo(Node& copy) const {
  copy._layer = _layer;
  copy._active = _active;
  copy._localPosition = _localPosition;
  copy._localRotation = _localRotation;
  copy._localScale = _localScale;
}

void Node::FitChildren() {
  // By index, because a component that hears of its new rectangle may add children.
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->FitToParent();
}

void Node::Walk(Inactive inactive, const std::function<void(const Node&)>& visit) const {
  // The starting node is visited even when it is inactive; unless inactive ones are included, an
  // inactive child is skipped with all below it.
  visit(*this);
  for (const auto& child : _children) {
    if (child->_active || inactive == Inactive::Include) child->Walk(inactive, visit);
  }
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._node = this;
  added.CreateIfDue();
  added.SyncRunning();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.MarkMoved();
  adopted.FitToParent();
  return adopted;
}

// Needs a parent. The caller then owns the whole subtree, which dies if the pointer is dropped.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

std::unique_ptr<Node> Node::CopyTree(CloneMap& copies, std::vector<Component*>& newComponents) const {
  std::unique_ptr<Node> copy = CopyAlone();
  copies[this] = copy.get();
  for (const auto& original : _components) {
    Component& source = *original;
    std::unique_ptr<Component> component = MakeComponent(typeid(source));
    if (!component) throw std::logic_error(TypeName(typeid(source)) + " is not registered, so it cannot be cloned");
    // Set before Attach, so that the values are there before any hook could run.
    FieldsOf(*component).Assign(FieldsOf(source));
    copies[&source] = newComponents.emplace_back(component.get());
    copy->Attach(std::move(component));
  }
  for (const auto& child : _children) copy->Adopt(child->CopyTree(copies, newComponents));
  return copy;
}

void Node::SyncActivity() {
  std::vector<Ref<Component>> affected;
  UpdateActiveFlags(affected);
  // Each step looks at the flags afresh, since an earlier one may have changed them again.
  for (const Ref<Component>& component : affected) component->CreateIfDue();
  for (const Ref<Component>& component : affected) component->SyncRunning();
}

void Node::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
  const bool activeInScene = _active && _parent && _parent->_activeInScene;
  // An unchanged flag means that nothing below changes either, as each flag there depends on its
  // own node's setting and its parent's flag.
  if (std::exchange(_activeInScene, activeInScene) == activeInScene) return;
  // Children come first in the list, so their components are created before their parent's.
  for (const auto& child : _children) child->UpdateActiveFlags(affected);
  Collect(affected);
}

void Node::MarkMoved() {
  // Below a marked object all are marked already: a matrix is only ever computed after its parent's.
  if (std::exchange(_moved, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

Ref<Node> ResolveReference(const JsonIn& in) {
  Ref<Node> node = dynamic_cast<Node*>(in.Scope());
  if (!node) in.Fail("only a template can refer to an object");
  std::string_view path = in.Text();
  if (path.empty()) return nullptr;

  const auto takeName = [&path] {
    const std::string_view name = path.substr(0, path.find('/'));
    // "A/B" gives "A" and leaves "B"; the last name has no slash to drop, hence the limit.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
  };
  if (!path.starts_with('.')) {
    const std::string_view name = takeName();
    std::vector<Ref<Node>> found;
    // Searches the object's own tree, then that of each ancestor in turn, until one has a match.
    // Two at the same depth fail as ambiguous.
    for (; node && found.empty(); node = node->Parent()) found = NearestNamed(node, name);
    if (found.size() > 1) in.Fail("could mean " + found[0]->Path() + " or " + found[1]->Path());
    node = found.empty() ? nullptr : found.front();
  }
  while (node && !path.empty()) {
    // "../Panel" starts at the object itself, goes to its parent and then to the child Panel.
    const std::string_view name = takeName();
    node = name == "." ? node : name == ".." ? node->Parent() : node->Find(name);
  }
  if (!node) in.Fail("no object \"" + in.Text() + "\"");
  return node;
}

}  // namespace shelvora
