// The dialogs that sell one kind of item: for gold, for a video, or through the store.
#pragma once

#include "data/records/prop_id.h"
#include "framework/dialogs/dialog_base.h"
#include "services/purchases/gift_type.h"

namespace shelvora {

class MImage;
class MText;
struct cfgStores;

class BuyPropDialog : public DialogBase {
 public:
  /// The kind of store product that holds the item.
  static GiftType _GetGiftType(PropID type);

  void Fields(FieldList& fields) override;

  /// `goldData` is the price and the amount that it buys. An offer of nothing is hidden.
  void Init(PropID type, const std::vector<int>& goldData);
  /// Shows the purchase layer if the store sells the item.
  void InitDirectPurchase();
  /// Outlines the amounts in the booster's colour.
  void UpdateTextColor();

  PropID PropType() const { return _propType; }

 protected:
  void OnCreate() override;
  void OnTeardown() override;

  virtual void BuySuccess(const cfgStores& cfg);
  virtual void ClickClose() { CloseSelf(); }
  virtual void ClickGold();
  virtual void ClickAds();

  /// Takes the price from the bag; false, taking nothing, when there is too little gold.
  bool PayGold(const std::string& place) const;
  int GoldAmount() const { return _goldAmount; }
  int WatchAdsGetNumber() const { return _watchAdsGetNumber; }

 private:
  std::optional<Color> OutlineColor() const;

  Ref<MButton> _closeButton, _goldButton, _adsButton;
  Ref<MText> _getValueTex, _goldPriceTex, _goldGetValueTex, _adsGetValueTex;
  std::vector<Ref<MImage>> _iconImages;
  Ref<Node> _purchaseLayerObj;
  Color _hintColor{93 / 255.f, 116 / 255.f, 159 / 255.f, 1};
  Color _refreshColor{181 / 255.f, 40 / 255.f, 40 / 255.f, 1};
  Color _backColor{113 / 255.f, 64 / 255.f, 0, 1};
  Color _addHealthColor{5 / 255.f, 95 / 255.f, 53 / 255.f, 1};

  PropID _propType = PropID::Money;
  int _goldPrice = 0;
  int _goldAmount = 0;
  int _watchAdsGetNumber = 0;
};

/// Sells a booster that has run out in the middle of a level.
class GamePropNotEnoughDialog : public BuyPropDialog {
 public:
  /// Null, opening nothing, for a booster without a price in gold.
  static Ref<GamePropNotEnoughDialog> Create(PropID type);

 private:
  void OnFirstFrame() override;
};

}  // namespace shelvora
