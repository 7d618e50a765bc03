/*
 * Keeps the goods in order of arrival, and drops a single entry only once the platform has
 * released the good or the good has fused.
 */
#include "puzzle/platform/record_place_order.h"

#include <algorithm>
#include <ranges>

#include "framework/events/event_mgr.h"

namespace shelvora {

void RecordPlaceOrder::Init(OutAction outAction) {
  _outAction = std::move(outAction);
  _infos.clear();
}

void RecordPlaceOrder::Record(Ref<Element> element) {
  _infos.push_back({element});
  EventMgr::Emit(events::HaveRecord, true);
}

Ref<Element> RecordPlaceOrder::OrderOut() {
  if (_infos.empty()) return nullptr;
  const OrderInfo newest = _infos.back();
  // A newest good still in flight gives null; the one before it is not tried instead.
  return !newest.isMove && TakeOut(newest.element) ? newest.element : nullptr;
}

ElementList RecordPlaceOrder::WholeOut() {
  if (std::ranges::any_of(_infos, &OrderInfo::isMove)) return {};
  ElementList taken;
  // TakeOut erases from _infos, which would upset a walk over the list itself, so the loop runs
  // over a copy.
  const std::vector<OrderInfo> infos = _infos;
  for (const OrderInfo& info : std::views::reverse(infos)) {
    if (TakeOut(info.element)) taken.push_back(info.element);
  }
  return taken;
}

void RecordPlaceOrder::SetMoving(Ref<Element> element, bool isMove) {
  const auto info = std::ranges::find(_infos, element, &OrderInfo::element);
  if (info != _infos.end()) info->isMove = isMove;
}

bool RecordPlaceOrder::TakeOut(Ref<Element> element) {
  if (!_outAction(element)) return false;
  _Remove(element);
  return true;
}

void RecordPlaceOrder::_Remove(Ref<Element> element) {
  const auto info = std::ranges::find(_infos, element, &OrderInfo::element);
  // A good without an entry must not announce NoRecord again.
  if (info == _infos.end()) return;
  _infos.erase(info);
  if (_infos.empty()) EventMgr::Emit(events::NoRecord, false);
}

}  // namespace shelvora
