// Lifts an object to another parent, and puts it back where it was.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

/// The object keeps its place in the world both ways.
class SaveTransform {
 public:
  SaveTransform(Ref<Node> target, Ref<Node> newParent)
      : _root(target), _parent(target->Parent()), _sibling(target->SiblingIndex()) {
    target->SetParent(newParent);
  }

  /// Does nothing once the object or its old parent is gone.
  void Pop() const {
    if (!_root || !_parent) return;
    _root->SetParent(_parent);
    _root->SetSiblingIndex(_sibling);
  }

 private:
  Ref<Node> _root;
  Ref<Node> _parent;
  int _sibling;
};

}  // namespace shelvora
