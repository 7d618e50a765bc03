/*
 * Takes the newest good or all goods out of the platform's place order, lets Effect prepare each
 * one for the pile, and then announces the success. An empty result counts as a refusal, with no
 * event.
 */
#include "level/functions/back_control.h"

#include "framework/events/event_mgr.h"
#include "puzzle/goods/config.h"
#include "puzzle/platform/shelves_platform_mgr.h"

namespace shelvora {
namespace {

ElementList TakeOut(bool whole) {
  RecordPlaceOrder& record = ShelvesPlatformMgr::Instance()->PlaceOrder();
  if (whole) return record.WholeOut();
  // A null good becomes an empty list, so Use has one test for both cases.
  if (const Ref<Element> newest = record.OrderOut()) return {newest};
  return {};
}

}  // namespace

bool BackControl::Use(const FunctionArgs& param) {
  const std::optional<bool> whole = SingleArg<bool>(param);
  if (!whole) return false;
  const ElementList elements = TakeOut(*whole);
  if (elements.empty()) return false;
  for (const Ref<Element>& element : elements) Effect(*element);
  EventMgr::Emit(kSuccessEvent);
  return true;
}

void ShelvesBackControl::Effect(Element& element) {
  element.ClearAnim();
  element.SetLayer(Config::ElementLayer);
}

}  // namespace shelvora
