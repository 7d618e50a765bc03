/*
 * Shows a gift of several steps, one item for each, and keeps the items in line with what has been
 * bought. UpdateItems fills them from the gift's rules and the player's records, at the first
 * frame, when IAPInitFinished arrives and after a purchase that leaves steps open. An item starts
 * its purchase itself, but the dialog learns of the success through the BuySuccess event, and
 * closes after the last step. A click on a locked step opens a tip below the button instead.
 */
#include "meta/gifts/gift_prop_dialog.h"

#include <algorithm>

#include "data/records/db.h"
#include "engine/ui/image.h"
#include "framework/events/event_mgr.h"
#include "meta/gifts/gift_data_mgr.h"
#include "meta/store/store_price.h"
#include "services/analytics/log_event.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/internal_purchase_mgr.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr float kTipDrop = 60;

// Looks only at the type of the row, not at whether it belongs to the gift on show; the caller
// then asks the records about its own gift. The range test relies on the order of the enumerators:
// one inserted between PropMoney and PropAddHealth would count as a step too.
bool CanBeStep(const cfgStores& store) {
  const auto type = static_cast<GiftType>(store.gType);
  return type == GiftType::GiftPop || (type >= GiftType::PropMoney && type <= GiftType::PropAddHealth);
}

}  // namespace

REGISTER_COMPONENT(GiftPropDialogItem);
REGISTER_COMPONENT(GiftPropDialog);
REGISTER_COMPONENT(GiftTipsDialog);

void GiftPropDialogItem::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _imageMore, _imageLock, _imageBuy, _priceTxt, _cellItem, _tfItemsRoot, _btnBuy);
  ADD_HANDLER(fields, Buy);
}

void GiftPropDialogItem::Init(const cfgGift& giftCfg, int storeIndex) {
  _storeCfg = GiftDataMgr::GetStoreCfgByIndex(storeIndex);
  // Everything below dereferences the row, so a step that the store table lacks stops here with
  // the two numbers needed to find it.
  if (!_storeCfg) throw std::out_of_range(Format("gift {0} sells {1}, which is no store row", giftCfg.id, storeIndex));
  ComponentExtend::HideSelf(_cellItem);
  _priceTxt->SetContent(StorePrice::TextOf(*_storeCfg));
  _btnBuy->SetInteractable(false);
  // Init runs again at each refresh. Without this the cells would pile up: a step with 3 rewards
  // would show 6 after the second call.
  ComponentExtend::DestroysInChildren(_tfItemsRoot);
  _cellItem->CloneForRewards(*_storeCfg, _tfItemsRoot);
  ShowStatus(giftCfg);
}

void GiftPropDialogItem::ShowStatus(const cfgGift& giftCfg) {
  bool isBought = false;
  if (giftCfg.isUnlockAll) {
    _bIsUnlock = true;
    // Steps in any order are recorded by store index, so an item looks for its own index; none of
    // them is ever locked.
    isBought = std::ranges::count(GiftRules::StepsBoughtInAnyOrder(giftCfg), _storeCfg->index) > 0;
  } else {
    const std::vector<int> steps = GiftRules::Steps(giftCfg);
    // Steps in sequence are recorded as a count, which is also the position of the next one. With
    // steps 11, 12, 13 and one bought, 11 at position 0 is bought, 12 at position 1 is unlocked,
    // and 13 at position 2 is locked.
    const auto position = std::ranges::find(steps, _storeCfg->index) - steps.begin();
    const int stepsBought = DB::GiftStalls().GetGiftUnlockData(giftCfg.id);
    _bIsUnlock = position <= stepsBought;
    isBought = position < stepsBought;
  }
  ComponentExtend::SetActive(_imageLock, !_bIsUnlock);
  ComponentExtend::SetActive(_imageBuy, isBought);
  ComponentExtend::SetActive(_btnBuy, !isBought);
}

void GiftPropDialogItem::Buy(Ref<MButton> button) {
  // Goes by what ShowStatus stored last, so a locked step gets no further than the tip.
  if (!_bIsUnlock) return UIMgr::AddSuperNode<GiftTipsDialog>("Prefabs/Gift/GiftTipsDialog")->Show(*button->Object());

  const Action allowClosing = Bind(this, [this] { stopCloseCallback(false); });
  const std::string productId = IAPManager::ProductId(_storeCfg->id);
  // Sent before OnlyBuy, so that the false from allowClosing follows the true, even when the
  // purchase does not start.
  stopCloseCallback(true);
  LogEvent::I().Ads_Gift_Click(productId, "Activity");
  if (InternalPurchaseMgr::OnlyBuy(*_storeCfg, allowClosing)) {
    LogEvent::I().Ads_Gift_Buy(productId);
  } else {
    allowClosing();
  }
}

Ref<GiftPropDialog> GiftPropDialog::pop(const cfgGift& cfg, const std::optional<GiftData>& data) {
  if (!data) return nullptr;
  ins = UIMgr::AddSuperNode<GiftPropDialog>("Gifts/GiftPropDialog");
  ins->SetOffer(cfg, *data);
  return ins;
}

void GiftPropDialog::Fields(FieldList& fields) {
  GiftDialog::Fields(fields);
  ADD_FIELDS(fields, _items);
  ADD_HANDLER(fields, ClickClose);
}

void GiftPropDialog::OnCreate() {
  GiftDialog::OnCreate();
  EventMgr::On(events::BuySuccess, Bind(this, &GiftPropDialog::OnBuySuccess));
  EventMgr::On(events::IAPInitFinished, Bind(this, &GiftPropDialog::UpdateItems));
}

void GiftPropDialog::OnFirstFrame() {
  UpdateItems();
  Present(TextTimer()->Object()->Parent());
}

void GiftPropDialog::OnTeardown() {
  GiftDialog::OnTeardown();
  EventMgr::Off(events::BuySuccess, Bind(this, &GiftPropDialog::OnBuySuccess));
  EventMgr::Off(events::IAPInitFinished, Bind(this, &GiftPropDialog::UpdateItems));
}

void GiftPropDialog::UpdateItems() {
  const std::vector<int> steps = GiftRules::Steps(Gift());
  for (std::size_t i = 0; i < _items.size(); ++i) {
    ComponentExtend::SetActive(_items[i], i < steps.size());
    // An item past the last step is only hidden, as there is no store index to give it: with 3
    // steps, that is the fourth item and those after it.
    if (i < steps.size()) _items[i]->Init(Gift(), steps[i]);
  }
  if (const cfgStores* first = GiftDataMgr::GetStoreCfg(Gift())) ShowTitle(*first);
}

void GiftPropDialog::OnBuySuccess(const cfgStores& store) {
  if (!CanBeStep(store)) return;
  // Progress is read from the records here and in UpdateItems, so they must already contain the
  // purchase when BuySuccess is sent.
  if (GiftRules::AreAllStepsBought(Gift())) {
    Close(/*notBought=*/false);
  } else {
    UpdateItems();
  }
}

void GiftTipsDialog::Fields(FieldList& fields) {
  DialogBase::Fields(fields);
  ADD_FIELDS(fields, _imageBg, _textTips);
  ADD_HANDLER(fields, OnClickClose);
}

void GiftTipsDialog::Show(const Node& target) {
  // Turned into this dialog's own space first, so that the drop counts in its units: a target at a
  // local y of 200 puts the tip at 140.
  const Vec3 point = Object()->WorldToLocal(target.Position());
  ComponentExtend::SetLocPos(_imageBg, point.x, point.y - kTipDrop);
}

}  // namespace shelvora
