/*
 * Keeps a number label in step with one amount in the bag. The first frame reads the amount
 * directly; from then on the prop's update event brings the old and the new amount, and the label
 * counts from one to the other.
 */
#include "meta/main_scene/update_prop.h"

#include "data/records/db.h"
#include "framework/events/event_mgr.h"
#include "services/analytics/log_event.h"
#include "toolkit/tween/tween_extend.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr float kCountSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(UpdateProp);
REGISTER_COMPONENT(UpdateMoney);

void UpdateProp::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _propType, _addButton, _numberTex);
}

void UpdateProp::OnCreate() {
  _numberTex->SetContent("");
  if (_addButton) _addButton->AddClick(Bind(this, &UpdateProp::ClickAdd));
  EventMgr::On(Bag::Key_Update(_propType), Bind(this, &UpdateProp::UpdateText));
}

void UpdateProp::OnTeardown() {
  // The key is worked out again from _propType, so the type must still be the one that OnCreate
  // registered with.
  EventMgr::Off(Bag::Key_Update(_propType), Bind(this, &UpdateProp::UpdateText));
  Tweens::Kill(_numberTex);
}

void UpdateProp::Refresh() { _SetNum(DB::Bag().GetProp(_propType)); }

void UpdateProp::UpdateText(int last, int end) {
  // A count still running would go on writing its own numbers over the new ones.
  Tweens::Kill(_numberTex);
  if (last == end) return _SetNum(end);
  TweenExtend::TweenCounter(TweenTarget(_numberTex), last, end, kCountSeconds, Bind(this, &UpdateProp::_SetNum));
}

void UpdateProp::_SetNum(int value) { _numberTex->SetContent(std::to_string(value)); }

void UpdateMoney::ClickAdd() { LogEvent::I().HomeButtonClick("ShopButton"); }

}  // namespace shelvora
