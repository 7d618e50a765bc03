// The dialog of a gift of several steps, its steps, and the tip on one that is still locked.
#pragma once

#include "meta/gifts/gift_dialog.h"

namespace shelvora {

/// One step. Its button is never interactable, so the template binds Buy to the button's "onUnClick".
class GiftPropDialogItem : public Component {
 public:
  void Fields(FieldList& fields) override;
  void Init(const cfgGift& giftCfg, int storeIndex);
  void Buy(Ref<MButton> button);

  /// Hears true when a purchase begins, and false when it does not start or stays unanswered.
  Callback<void(bool)> stopCloseCallback;

 private:
  void ShowStatus(const cfgGift& giftCfg);

  Ref<Image> _imageMore, _imageLock, _imageBuy;
  Ref<MText> _priceTxt;
  Ref<GiftPopItem> _cellItem;
  Ref<Node> _tfItemsRoot;
  Ref<MButton> _btnBuy;

  const cfgStores* _storeCfg = nullptr;
  bool _bIsUnlock = true;
};

/// In the template, the parent of `textTimer` is hidden for a gift that never runs out.
class GiftPropDialog : public GiftDialog {
 public:
  /// Without a record it does nothing and answers null.
  static Ref<GiftPropDialog> pop(const cfgGift& cfg, const std::optional<GiftData>& data);

  void Fields(FieldList& fields) override;
  void ClickClose() { Close(/*notBought=*/true); }

  /// The one that was opened last, while it exists.
  static inline Ref<GiftPropDialog> ins;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTeardown() override;

  void UpdateItems();
  void OnBuySuccess(const cfgStores& store);

  std::vector<Ref<GiftPropDialogItem>> _items;
};

class GiftTipsDialog : public DialogBase {
 public:
  void Fields(FieldList& fields) override;
  /// Hangs the tip below the object.
  void Show(const Node& target);
  void OnClickClose() { Dispose(); }

 private:
  Ref<Image> _imageBg;
  Ref<MText> _textTips;
};

}  // namespace shelvora
