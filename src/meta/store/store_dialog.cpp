/*
 * Keeps a store list in step with the store's data. The panel fills its scroll view in the first
 * frame and again after a purchase or once the purchase service is ready, and the dialog adds a
 * close button and the report of its opening.
 */
#include "meta/store/store_dialog.h"

#include "data/config/rows.h"
#include "framework/events/event_mgr.h"
#include "meta/store/store_scroll_view.h"
#include "services/analytics/log_event.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {

REGISTER_COMPONENT(BaseStorePanel);
REGISTER_COMPONENT(StoreDialog);

void BaseStorePanel::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _scrollView);
}

void BaseStorePanel::RefreshScroll() { _scrollView->RefreshItems(StoreManager::I().GetInfos()); }

void BaseStorePanel::OnCreate() {
  EventMgr::On(events::BuySuccess, Bind(this, &BaseStorePanel::OnBuySuccess));
  // Covers a panel that was shown before the purchase service had finished starting, whose list
  // would otherwise stay as first filled.
  EventMgr::On(events::IAPInitFinished, Bind(this, &BaseStorePanel::RefreshScroll));
}

void BaseStorePanel::OnTeardown() {
  // Mirrors OnCreate, with the same method for each event.
  EventMgr::Off(events::BuySuccess, Bind(this, &BaseStorePanel::OnBuySuccess));
  EventMgr::Off(events::IAPInitFinished, Bind(this, &BaseStorePanel::RefreshScroll));
}

Ref<StoreDialog> StoreDialog::Create() { return UIMgr::AddTopNode<StoreDialog>("StoreDialog"); }

void StoreDialog::Fields(FieldList& fields) {
  DialogBase::Fields(fields);
  ADD_FIELDS(fields, _closeButton);
}

void StoreDialog::OnCreate() {
  DialogBase::OnCreate();
  _closeButton->AddClick(Bind(this, &StoreDialog::CloseSelf));
  // Sent once per dialog, at its creation and so before OpenSelf.
  LogEvent::I().Track("Shoping_Open").Add("OpenType", "NoGold").CommonAttr().Send();
}

}  // namespace shelvora
