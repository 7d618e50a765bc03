/*
 * Runs the part of a gift offer that the gift dialogs share. A derived dialog hands in the offer
 * with SetOffer and later calls Present, which opens the dialog, logs the showing and starts the
 * countdown. When the time is up, Expire leaves through the same Close as the dialogs' buttons do.
 * SetOffer has to come first, because Present reads the gift through the stored pointer.
 */
#include "meta/gifts/gift_dialog.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/global.h"
#include "meta/gifts/gift_buttons_box.h"
#include "meta/gifts/gift_data_mgr.h"
#include "services/analytics/log_event.h"
#include "services/purchases/iap_manager.h"
#include "toolkit/text/string_extend.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {

REGISTER_COMPONENT(GiftPopItem);

void GiftPopItem::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _iconIma, _valueTex);
}

void GiftPopItem::Init(PropID propId, int value) {
  _iconIma->SetSprite(Global::GetPropSprite(propId));
  _valueTex->SetContent(Global::GetPropCountInfo(propId, value));
}

std::vector<Ref<Node>> GiftPopItem::CloneForRewards(const cfgStores& store, Ref<Node> parent) const {
  std::vector<Ref<Node>> cells;
  for (const auto& reward : StringExtend::ToInt(store.item)) {
    const Ref<Node> cell = cells.emplace_back(Scene::Clone(*Object(), parent));
    // Both dialogs hide the pattern cell before they clone it, so the copy is switched on
    // explicitly.
    cell->SetActive(true);
    // A parsed reward holds the prop id first and the amount second: {3, 50} gives a cell with the
    // sprite of prop 3 and the count text for 50.
    cell->GetComponent<GiftPopItem>()->Init(static_cast<PropID>(reward[0]), reward[1]);
  }
  return cells;
}

void GiftDialog::Fields(FieldList& fields) {
  DialogBase::Fields(fields);
  ADD_FIELDS(fields, _textTitle, _textTimer);
}

void GiftDialog::Close(bool notBought) {
  // Cleared so that a return from the background during the closing cannot start the countdown
  // again.
  _isCounting = false;
  Tweens::Kill(_textTimer);  // or its end could close the closing dialog once more
  OnClose();
  func_close(notBought);
}

void GiftDialog::SetOffer(const cfgGift& cfg, const GiftData& data) {
  // Only the address is kept, so the gift's row must outlive the dialog. The record below is
  // copied.
  _cfg = &cfg;
  _data = data;
}

void GiftDialog::ShowTitle(const cfgStores& store) { _textTitle->SetBy(store.name); }

void GiftDialog::Present(Ref<Node> timerBlock) {
  // It opens first: an offer that is over already closes it again at once.
  OpenSelf();
  if (const cfgStores* store = GiftDataMgr::GetStoreCfg(*_cfg)) {
    LogEvent::I().Track("Gift_Show").Add("Commodity_ID", IAPManager::ProductId(store->id)).CommonAttr().Send();
  }
  // For an endless gift this stays false, which hides the timer block and makes CountDown do
  // nothing, also after a pause.
  _isCounting = _cfg->continueTime != cfgGift::kEndless;
  timerBlock->SetActive(_isCounting);
  CountDown();
}

// The countdown stands still in the background, while the offer's time runs on.
void GiftDialog::OnAppPause(bool paused) {
  if (!paused) CountDown();
}

void GiftDialog::CountDown() {
  // Each call sets the countdown up from the stored record and not from the text's last value,
  // which makes good the time spent in the background.
  if (_isCounting) GiftButtonsBox::CDTimer(_textTimer, _data.timer, Bind(this, &GiftDialog::Expire));
}

void GiftDialog::Expire() {
  if (GiftButtonsBox::ins) GiftButtonsBox::ins->RefreshButton();
  Close(/*notBought=*/true);
}

}  // namespace shelvora
