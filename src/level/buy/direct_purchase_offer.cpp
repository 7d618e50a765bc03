#include "level/buy/direct_purchase_offer.h"

#include <fmt/format.h>

#include "framework/event_mgr.h"
#include "framework/global.h"
#include "level/buy/buy_prop_dialog.h"
#include "level/rewards/reward_list.h"
#include "services/purchases/internal_purchase_mgr.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_image.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {

REGISTER_COMPONENT(DirectPurchaseOffer);

void DirectPurchaseOffer::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _buyButton, _iconImg, _numberTex, _priceTex);
}

void DirectPurchaseOffer::OnFirstFrame() {
  const PropID item = Object()->GetComponentInParent<BuyPropDialog>()->PropType();
  const std::vector<const cfgStores*> rows = InternalPurchaseMgr::GetCfgs(BuyPropDialog::_GetGiftType(item));
  if (rows.empty()) return;
  _config = rows.front();

  if (const RewardList rewards(_config->item, true); !rewards.Entries().empty()) {
    const RewInfo& reward = rewards.Entries().front();
    _iconImg->SetSprite(Global::GetPropSprite(reward.propId));
    _numberTex->SetContent(Global::GetPropCountInfo(reward.propId, reward.value));
  }
  ShowPrice();
  EventMgr::On(events::IAPInitFinished, Bind(this, &DirectPurchaseOffer::ShowPrice));
  _buyButton->AddClick(Bind(this, [this] { InternalPurchaseMgr::Buy(_config); }));
}

void DirectPurchaseOffer::ShowPrice() {
  _buyButton->SetInteractable(!_config->price.empty());
  _priceTex->SetContent(_config->price.empty() ? fmt::format("${}", _config->usd) : _config->price);
}

}  // namespace shelvora
