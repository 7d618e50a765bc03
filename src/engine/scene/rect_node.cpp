/*
 * Keeps an interface rectangle's size and local position in step with its anchors. Fit works out
 * both from the parent's rectangle and, if its own rectangle changed, refits the children and
 * tells the running components. SetLocalPosition goes the other way, from a position to the
 * anchored one.
 */
#include "engine/scene/rect_node.h"

namespace shelvora {

void RectNode::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  FitToParent();
}

void RectNode::SetPivot(Vec2 pivot) {
  // Taken before the change: LocalRect depends on the pivot, and Fit compares against the old one.
  const Rect before = LocalRect();
  _pivot = pivot;
  Fit(before);
}

void RectNode::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  FitToParent();
}

void RectNode::SetAnchoredPosition(Vec2 position) {
  _anchoredPosition = position;
  FitToParent();
}

void RectNode::SetLocalPosition(Vec3 position) {
  const Rect part = AnchoredPart();
  _anchoredPosition = Vec2(position) - (part.min + part.size * _pivot);
  Node::SetLocalPosition(position);
}

std::unique_ptr<Node> RectNode::CopyAlone() const {
  auto copy = std::make_unique<RectNode>(Name());
  CopyValuesTo(*copy);
  copy->_anchorMin = _anchorMin;
  copy->_anchorMax = _anchorMax;
  copy->_pivot = _pivot;
  copy->_sizeDelta = _sizeDelta;
  copy->_anchoredPosition = _anchoredPosition;
  copy->_size = _size;
  return copy;
}

void RectNode::Fit(Rect before) {
  const Rect part = AnchoredPart();
  // Anchors 0 to 1 in a parent 200 wide with a delta of -40 give 160.
  _size = part.size + _sizeDelta;
  const Vec3 position(part.min + part.size * _pivot + _anchoredPosition, LocalPosition().z);
  // The base version, because the override would recompute the anchored position.
  if (position != LocalPosition()) Node::SetLocalPosition(position);
  if (LocalRect() == before) return;
  FitChildren();
  for (const Ref<Component>& component : GetComponents<Component>()) {
    if (component->IsRunning()) component->Run(&Component::OnRectChanged);
  }
}

Rect RectNode::AnchoredPart() const {
  const Ref<RectNode> parent = Parent().As<RectNode>();
  const Rect whole = parent ? parent->LocalRect() : Rect();
  return {whole.min + whole.size * _anchorMin, whole.size * (_anchorMax - _anchorMin)};
}

}  // namespace shelvora
