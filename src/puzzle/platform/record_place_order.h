// The order in which the goods on the platform came there, for taking them back.
#pragma once

#include "puzzle/goods/element.h"

namespace shelvora {

/// Announces events::HaveRecord with each placement, and events::NoRecord when the last entry leaves.
class RecordPlaceOrder {
 public:
  /// Asks the platform to release a good, and tells whether it did.
  using OutAction = Callback<bool(Ref<Element>)>;

  /// Forgets all entries, without an event.
  void Init(OutAction outAction);

  void Record(Ref<Element> element);
  /// A good cannot be taken back while it flies into its slot.
  void StartMove(Ref<Element> element) { SetMoving(element, true); }
  void StopMove(Ref<Element> element) { SetMoving(element, false); }
  void Fuse(Ref<Element> element) { _Remove(element); }

  /// Takes back the newest good; null when there is none or it cannot be taken.
  Ref<Element> OrderOut();
  /// Takes back all goods, newest first; none while any of them is moving.
  ElementList WholeOut();

 private:
  struct OrderInfo {
    Ref<Element> element;
    bool isMove = false;
  };

  void SetMoving(Ref<Element> element, bool isMove);
  bool TakeOut(Ref<Element> element);
  void _Remove(Ref<Element> element);

  std::vector<OrderInfo> _infos;  // oldest first
  OutAction _outAction;
};

}  // namespace shelvora
