/*
 * Finds the item of the enclosing BuyPropDialog and hands the store products for it to the
 * StorePropItem on the same object.
 */
#include "level/buy/direct_purchase_offer.h"

#include "framework/events/event_mgr.h"
#include "level/buy/buy_prop_dialog.h"
#include "meta/store/store_items.h"
#include "services/purchases/internal_purchase_mgr.h"

namespace shelvora {

REGISTER_COMPONENT(DirectPurchaseOffer);

void DirectPurchaseOffer::OnFirstFrame() {
  // Fills the offer at once, then again when the store's setup finishes, which may change the list
  // of products.
  Refresh();
  EventMgr::On(events::IAPInitFinished, Bind(this, &DirectPurchaseOffer::Refresh));
}

void DirectPurchaseOffer::Refresh() {
  const PropID item = Object()->GetComponentInParent<BuyPropDialog>()->PropType();
  const GiftType products = BuyPropDialog::_GetGiftType(item);
  GetComponent<StorePropItem>()->Init({StoreItemType::Prop, InternalPurchaseMgr::GetCfgs(products)});
}

}  // namespace shelvora
