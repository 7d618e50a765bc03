/*
 * Shows a gift that is sold as one store row. The static pop creates the dialog and puts the offer
 * and the row on it; the first frame then fills in title, rewards, icon and price before Present
 * opens it and starts the countdown. The price is written again when IAPInitFinished arrives. Both
 * buttons leave through the base's Close.
 */
#include "meta/gifts/gift_pop.h"

#include "engine/ui/image.h"
#include "framework/events/event_mgr.h"
#include "meta/gifts/gift_data_mgr.h"
#include "meta/store/store_price.h"
#include "services/analytics/log_event.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/internal_purchase_mgr.h"
#include "toolkit/layout/grid_layout_center.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr int kColumns = 4;
constexpr float kOneRowHeight = 150;
constexpr float kTwoRowsHeight = 260;

}  // namespace

REGISTER_COMPONENT(GiftPop);

Ref<GiftPop> GiftPop::pop(const cfgGift& cfg, const std::optional<GiftData>& data, const cfgStores* storeCfg) {
  if (!data || !storeCfg) return nullptr;
  // The template is chosen by the gift's row: a popPrefab of "Spring" loads "Gifts/Spring".
  ins = UIMgr::AddSuperNode<GiftPop>("Gifts/" + cfg.popPrefab);
  // OnFirstFrame dereferences both the gift and the store row, so both are set here, before the
  // caller gets the dialog.
  ins->SetOffer(cfg, *data);
  ins->_storeCfg = storeCfg;
  return ins;
}

Asset<Sprite> GiftPop::GetGiftIcon(const std::string& name) { return ResMgr::LoadAssetSprite("Festival/Gift/" + name); }

void GiftPop::Fields(FieldList& fields) {
  GiftDialog::Fields(fields);
  ADD_FIELDS(fields, _cellItem, _pGridLayout, _btnClose, _btnBuy, _textPrice, _textOldPrice, _tfBg, _imageIcon);
}

void GiftPop::OnCreate() {
  GiftDialog::OnCreate();
  ComponentExtend::HideSelf(_cellItem);
  _btnClose->AddClick(Bind(this, &GiftPop::OnClickClose));
  _btnBuy->AddClick(Bind(this, &GiftPop::OnClickBuy));
  EventMgr::On(events::IAPInitFinished, Bind(this, &GiftPop::RefreshPrice));
}

void GiftPop::OnFirstFrame() {
  ShowTitle(*_storeCfg);
  ShowRewards();
  if (_imageIcon) {
    _imageIcon->SetSprite(GetGiftIcon(Gift().propIcon));
    _imageIcon->SetNativeSize();
  }
  RefreshPrice();
  Present(TextTimer()->Object()->Parent()->Parent());
}

void GiftPop::OnTeardown() {
  GiftDialog::OnTeardown();
  // Off names the same object and method as On did in OnCreate, so that a later event does not
  // reach a dialog that is gone.
  EventMgr::Off(events::IAPInitFinished, Bind(this, &GiftPop::RefreshPrice));
}

void GiftPop::ShowRewards() {
  const std::vector<Ref<Node>> cells = _cellItem->CloneForRewards(*_storeCfg, _pGridLayout->Object());
  if (_tfBg && cells.size() >= 2) {
    // With no cell or just one, the template keeps its own height. Two to four cells fill one row
    // and give 150; from the fifth on it is 260, for two rows.
    const float height = cells.size() > kColumns ? kTwoRowsHeight : kOneRowHeight;
    ComponentExtend::SetHeight(_pGridLayout->Object()->Parent(), height);
  }
  for (const Ref<Node>& cell : cells) _pGridLayout->AddItem(cell);
  _pGridLayout->SetWidth(kColumns);
}

void GiftPop::RefreshPrice() {
  StorePrice::Show(*_storeCfg, *_textPrice, *_btnBuy);
  if (!_textOldPrice) return;
  // An old price needs both a price and a discount other than zero. The parent is switched in
  // either case, so a later refresh can hide it as well as show it.
  const bool isReduced = !_storeCfg->price.empty() && _storeCfg->discount != 0;
  _textOldPrice->Object()->Parent()->SetActive(isReduced);
  if (isReduced) {
    _textOldPrice->SetContent(GiftDataMgr::MoneyStrSale(_storeCfg->price, static_cast<float>(_storeCfg->discount)));
  }
}

void GiftPop::OnClickBuy() {
  // Kept in a local, so that the click and the purchase are logged under the same product.
  const std::string productId = IAPManager::ProductId(_storeCfg->id);
  LogEvent::I().Ads_Gift_Click(productId, "Activity");
  Close(/*notBought=*/false);
  if (InternalPurchaseMgr::OnlyBuy(*_storeCfg)) LogEvent::I().Ads_Gift_Buy(productId);
}

}  // namespace shelvora
