/*
 * Fills the entries of the store list from their configuration and passes clicks to the purchase
 * manager. StoreItemInBoard::Init keeps the entry's data and calls Show, which a product answers
 * with its price and then ShowProduct, where the big, ad and prop items differ. StoreGoldRoot
 * instead spreads its packs over a row of StoreGoldItems. Rewards come from the same parsed table
 * field throughout.
 */
#include "meta/store/store_items.h"

#include "engine/ui/image.h"
#include "framework/global.h"
#include "framework/res_mgr.h"
#include "meta/store/store_price.h"
#include "services/analytics/log_event.h"
#include "services/purchases/internal_purchase_mgr.h"
#include "toolkit/text/string_extend.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

struct Reward {
  PropID propId;
  int count;
};

std::vector<Reward> RewardsOf(const cfgStores& config) {
  std::vector<Reward> rewards;
  // A row holds the prop's id and then its count, so {2, 5} means five of prop 2. Rows need both
  // numbers, because neither index is checked.
  for (const auto& row : StringExtend::ToInt(config.item)) rewards.push_back({static_cast<PropID>(row[0]), row[1]});
  return rewards;
}

Asset<Sprite> PictureOf(const cfgStores& config) { return ResMgr::LoadAssetSprite("Store/" + config.iconPrefab); }

}  // namespace

REGISTER_COMPONENT(PropItem);
REGISTER_COMPONENT(StoreGoldItem);
REGISTER_COMPONENT(StoreBigItem);
REGISTER_COMPONENT(StoreAdItem);
REGISTER_COMPONENT(StorePropItem);
REGISTER_COMPONENT(StoreGoldRoot);
REGISTER_COMPONENT(StoreRestoreItem);

void PropItem::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _iconImg, _numberTex);
}

void PropItem::SetInfo(PropID propId, int count) {
  _numberTex->SetContent(Global::GetPropCountInfo(propId, count));
  _iconImg->SetSprite(Global::GetPropSprite(propId));
}

void StoreGoldItem::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _numberTex, _priceTex, _iconImg, _buyButton);
}

void StoreGoldItem::OnCreate() {
  // _config is read at the click, not when the listener is added, so Init may come later and may
  // change the product.
  _buyButton->AddClick(Bind(this, [this] { InternalPurchaseMgr::Buy(_config); }));
}

void StoreGoldItem::Init(const cfgStores& config) {
  // Keeps the address, so the row has to outlive the item.
  _config = &config;
  _iconImg->SetSprite(PictureOf(config));
  StorePrice::Show(config, *_priceTex, *_buyButton);
  const std::vector<Reward> rewards = RewardsOf(config);
  // Shows the first reward alone. Without rewards the text keeps what it had.
  if (!rewards.empty()) _numberTex->SetContent(Global::GetPropCountInfo(rewards[0].propId, rewards[0].count));
}

void StoreItemInBoard::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _height, _clickButton);
}

void StoreItemInBoard::OnCreate() {
  // An entry may do without a button of its own, as a group of packs can.
  if (_clickButton) _clickButton->AddClick(Bind(this, &StoreItemInBoard::ClickButton));
}

void StoreItemInBoard::Init(const StoreInfo& info) {
  _info = info;
  // Show can count on at least one configuration, which StoreProductItem::Show needs for its
  // front().
  if (!_info.Configs.empty()) Show();
}

void StoreProductItem::Fields(FieldList& fields) {
  StoreItemInBoard::Fields(fields);
  ADD_FIELDS(fields, _priceTex, _iconImg);
}

void StoreProductItem::Show() {
  _config = Info().Configs.front();
  // The button is dereferenced here, so a product needs one even though the base class doesn't.
  StorePrice::Show(*_config, *_priceTex, *Button());
  ShowProduct(*_config, *_iconImg);
}

void StoreProductItem::ClickButton() { InternalPurchaseMgr::Buy(_config); }

void StoreBigItem::Fields(FieldList& fields) {
  StoreProductItem::Fields(fields);
  ADD_FIELDS(fields, _nameTex, _propItems);
}

void StoreBigItem::ShowProduct(const cfgStores& config, Image& icon) {
  _nameTex->SetBy(config.name);
  icon.SetSprite(PictureOf(config));
  const std::vector<Reward> rewards = RewardsOf(config);
  for (std::size_t i = 0; i < _propItems.size(); ++i) {
    // With four slots and two rewards, the first two are filled and the others hidden. Rewards
    // beyond the last slot aren't shown.
    _propItems[i]->Object()->SetActive(i < rewards.size());
    if (i < rewards.size()) _propItems[i]->SetInfo(rewards[i].propId, rewards[i].count);
  }
}

void StoreAdItem::Fields(FieldList& fields) {
  StoreProductItem::Fields(fields);
  ADD_FIELDS(fields, _nameTex);
}

void StoreAdItem::ShowProduct(const cfgStores& config, Image& icon) {
  _nameTex->SetBy(config.name);
  // The picture is that of the AdFree prop, whatever iconPrefab says.
  icon.SetSprite(Global::GetPropSprite(PropID::AdFree));
}

void StoreAdItem::ClickButton() {
  // The purchase is requested first, through the base class, and then the click is logged.
  StoreProductItem::ClickButton();
  LogEvent::I().Ads_NoAdsOpen("Shop");
}

void StorePropItem::Fields(FieldList& fields) {
  StoreProductItem::Fields(fields);
  ADD_FIELDS(fields, _numberTex);
}

void StorePropItem::ShowProduct(const cfgStores& config, Image& icon) {
  const std::vector<Reward> rewards = RewardsOf(config);
  // Without a reward the icon and number stay as they were, but the price has been shown by then.
  if (rewards.empty()) return;
  icon.SetSprite(Global::GetPropSprite(rewards[0].propId));
  _numberTex->SetContent(Global::GetPropCountInfo(rewards[0].propId, rewards[0].count));
}

void StoreGoldRoot::Fields(FieldList& fields) {
  StoreItemInBoard::Fields(fields);
  ADD_FIELDS(fields, _items);
}

void StoreGoldRoot::Show() {
  const std::vector<const cfgStores*>& packs = Info().Configs;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    // Seven packs for six items leave the seventh out, and four packs hide the last two items.
    _items[i]->Object()->SetActive(i < packs.size());
    if (i < packs.size()) _items[i]->Init(*packs[i]);
  }
}

void StoreRestoreItem::OnCreate() {
  // The base class connects the button, if there is one, before it is hidden.
  StoreItemInBoard::OnCreate();
  if (Button()) Button()->Object()->SetActive(false);
}

}  // namespace shelvora
