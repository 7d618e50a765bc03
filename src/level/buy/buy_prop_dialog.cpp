/*
 * Sells one item in exchange for gold or a watched video, and hands store purchases to a layer of
 * its own. Init fixes the item, the price and the amounts, and everything after it reads those
 * fields, so it must come before InitDirectPurchase, UpdateTextColor and the clicks. Gold and
 * video purchases change the bag here and then close the dialog; a store purchase is only heard of
 * through the BuySuccess event. GamePropNotEnoughDialog takes its offer from the level's price
 * table.
 */
#include "level/buy/buy_prop_dialog.h"

#include "data/config/constants.h"
#include "data/records/db.h"
#include "framework/events/event_mgr.h"
#include "framework/global.h"
#include "services/ads/ad_manager.h"
#include "services/purchases/internal_purchase_mgr.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_image.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

// What is added to a booster's PropID to give its number among the store's products and among the ads' places.
constexpr int kGiftTypeOffset = 110;
// Added to the item's number, so a new item needs a matching AdRewardPlace.
constexpr int kAdPlaceOffset = 100;

std::string AmountLabel(int amount) { return "x" + std::to_string(amount); }

// An item missing from the table counts as 0, which makes Init hide the video button.
int VideoAmount(PropID type) {
  const auto entry = ads_const::PropWatchAdsData.find(static_cast<int>(type));
  return entry == ads_const::PropWatchAdsData.end() ? 0 : entry->second;
}

}  // namespace

REGISTER_COMPONENT(BuyPropDialog);
REGISTER_COMPONENT(GamePropNotEnoughDialog);

// The range test and the sum rely on the boosters from Hint to AddHealth being numbered in the
// same order as their gift types. Whatever lies outside the range is sold as PropEnergy.
GiftType BuyPropDialog::_GetGiftType(PropID type) {
  const bool isBooster = type >= PropID::Hint && type <= PropID::AddHealth;
  return isBooster ? static_cast<GiftType>(static_cast<int>(type) + kGiftTypeOffset) : GiftType::PropEnergy;
}

void BuyPropDialog::Fields(FieldList& fields) {
  DialogBase::Fields(fields);
  ADD_FIELDS(fields, _closeButton, _goldButton, _adsButton, _getValueTex, _goldPriceTex, _goldGetValueTex,
             _adsGetValueTex, _iconImages, _purchaseLayerObj, _hintColor, _refreshColor, _backColor, _addHealthColor);
}

void BuyPropDialog::OnCreate() {
  DialogBase::OnCreate();
  // The click methods and BuySuccess are virtual, so a subclass that overrides one receives the
  // call through these same bindings.
  _closeButton->AddClick(Bind(this, &BuyPropDialog::ClickClose));
  _goldButton->AddClick(Bind(this, &BuyPropDialog::ClickGold));
  _adsButton->AddClick(Bind(this, &BuyPropDialog::ClickAds));
  EventMgr::On(events::BuySuccess, Bind(this, &BuyPropDialog::BuySuccess));
}

void BuyPropDialog::OnTeardown() {
  DialogBase::OnTeardown();
  EventMgr::Off(events::BuySuccess, Bind(this, &BuyPropDialog::BuySuccess));
}

// With goldData of {900, 3} the button shows 900 and x3. Fewer than two numbers count as no offer:
// price and amount become 0 and the button is hidden.
void BuyPropDialog::Init(PropID type, const std::vector<int>& goldData) {
  const bool hasGoldOffer = goldData.size() >= 2;
  _propType = type;
  _goldPrice = hasGoldOffer ? goldData[0] : 0;
  _goldAmount = hasGoldOffer ? goldData[1] : 0;
  _watchAdsGetNumber = VideoAmount(type);

  for (const Ref<MImage>& icon : _iconImages) icon->SetSprite(Global::GetPropSprite(type));
  _goldButton->Object()->SetActive(_goldAmount > 0);
  _goldPriceTex->SetContent(std::to_string(_goldPrice));
  _goldGetValueTex->SetContent(AmountLabel(_goldAmount));
  // This text is optional in a dialog's layout, unlike the others set here.
  if (_getValueTex) _getValueTex->SetContent(AmountLabel(_goldAmount));
  _adsButton->Object()->SetActive(_watchAdsGetNumber > 0);
  _adsGetValueTex->SetContent(AmountLabel(_watchAdsGetNumber));
}

void BuyPropDialog::InitDirectPurchase() {
  if (_purchaseLayerObj) _purchaseLayerObj->SetActive(!InternalPurchaseMgr::GetCfgs(_GetGiftType(_propType)).empty());
}

void BuyPropDialog::UpdateTextColor() {
  const std::optional<Color> color = OutlineColor();
  // Items without a colour of their own keep the outline they came with.
  if (!color) return;
  _goldGetValueTex->SetOutlineColor(*color);
  _adsGetValueTex->SetOutlineColor(*color);
}

std::optional<Color> BuyPropDialog::OutlineColor() const {
  switch (_propType) {
    case PropID::Hint:
      return _hintColor;
    case PropID::Refresh:
      return _refreshColor;
    case PropID::Back:
      return _backColor;
    case PropID::AddHealth:
      return _addHealthColor;
    default:
      return std::nullopt;
  }
}

// Closes on a purchase of any product, and adds nothing to the bag itself.
void BuyPropDialog::BuySuccess(const cfgStores& /*cfg*/) { CloseSelf(); }

// Const because it changes the bag and not the dialog. A balance equal to the price is enough.
bool BuyPropDialog::PayGold(const std::string& place) const {
  if (DB::Bag().GetProp(PropID::Money) < _goldPrice) return false;
  DB::Bag().Modify(PropID::Money, -_goldPrice, place);
  return true;
}

void BuyPropDialog::ClickGold() {
  // Too little gold leaves the dialog open, with nothing taken or given.
  if (!PayGold("BuyProp")) return;
  DB::Bag().Modify(_propType, _goldAmount, "BuyProp");
  CloseSelf();
}

void BuyPropDialog::ClickAds() {
  const auto grant = [this](const std::string& status) {
    // A video that was not watched to success gives nothing and keeps the dialog open for another
    // try.
    if (status != kAdSucceeded) return;
    DB::Bag().Modify(_propType, _watchAdsGetNumber, "AdsProp");
    CloseSelf();
  };
  const auto place = static_cast<AdRewardPlace>(static_cast<int>(_propType) + kAdPlaceOffset);
  AdManager::I().ShowRewardedVideo(Bind(this, grant), place);
}

Ref<GamePropNotEnoughDialog> GamePropNotEnoughDialog::Create(PropID type) {
  const auto offer = level_const::PropGoldBuyData.find(static_cast<int>(type));
  // Looked up before the node is made, so that an item without an offer leaves nothing on the
  // screen.
  if (offer == level_const::PropGoldBuyData.end()) return nullptr;

  const auto dialog = UIMgr::AddSuperNode<GamePropNotEnoughDialog>("BuyProp/GamePropNotEnoughDialog");
  dialog->Init(type, offer->second);
  dialog->InitDirectPurchase();
  return dialog;
}

void GamePropNotEnoughDialog::OnFirstFrame() {
  OpenSelf();
  // Needs the item that Init has stored.
  UpdateTextColor();
}

}  // namespace shelvora
