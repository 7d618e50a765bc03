// One slot of the platform.
#pragma once

#include "puzzle/goods/element.h"

namespace shelvora {

class ShelvesPlacePoint : public Owner {
 public:
  using Landed = Callback<void(Ref<Element>)>;

  /// A good flies to the local position of `self`, and then becomes a child of `parentNode`.
  void InitNode(Ref<Node> self, Ref<Node> parentNode);

  /// Its place on the platform, counted from the left.
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }
  bool IsFree() const { return !_placedElement; }
  bool IsPlacing() const { return _isPlacing; }
  Ref<Element> PlacedElement() const { return _placedElement; }

  /// Flies a good, which must be a sibling of the slot's node, into the slot. A taken slot ignores the call.
  void Place(Ref<Element> element, Landed callback);
  /// As Place, but the good arrives smaller and turns only when it is there.
  void Move(Ref<Element> element, Landed callback);
  /// Frees the slot. A flash runs on.
  void Clear();

  /// Outlines the slot's good in red for a second, wherever it goes meanwhile. An empty slot waits as long.
  void PlayFailAnimation(Action completed);
  /// Drops the flashes that are under way, without completing them.
  void CancelFailAnimation();

 private:
  /// Starts the flight that Place and Move share.
  Sequence FlyIn(Ref<Element> element, float size, bool isUseScaleBase);

  int _index = 0;
  bool _isPlacing = false;
  Ref<Element> _placedElement;
  Ref<Node> _self;
  Ref<Node> _parentNode;
  Sequence _placeSequence;
};

}  // namespace shelvora
