// The dialog of a gift that is one product.
#pragma once

#include "engine/render/sprite/sprite.h"
#include "meta/gifts/gift_dialog.h"

namespace shelvora {

class GridLayoutCenter;

/// In the template, the grandparent of `textTimer` and the parent of `textOldPrice` are hidden when they do not
/// apply, and the parent of the grid takes the height that the rewards need.
class GiftPop : public GiftDialog {
 public:
  /// Opens the gift's own template. Without a record or a store row it does nothing and answers null.
  static Ref<GiftPop> pop(const cfgGift& cfg, const std::optional<GiftData>& data, const cfgStores* storeCfg);
  /// Null when there is no such picture.
  static Asset<Sprite> GetGiftIcon(const std::string& name);

  void Fields(FieldList& fields) override;

  /// The one that was opened last, while it exists.
  static inline Ref<GiftPop> ins;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTeardown() override;

  void ShowRewards();
  void RefreshPrice();
  void OnClickBuy();
  void OnClickClose() { Close(/*notBought=*/true); }

  Ref<GiftPopItem> _cellItem;
  Ref<GridLayoutCenter> _pGridLayout;
  Ref<MButton> _btnClose, _btnBuy;
  Ref<MText> _textPrice;
  // These three are optional.
  Ref<MText> _textOldPrice;
  Ref<Node> _tfBg;
  Ref<Image> _imageIcon;

  const cfgStores* _storeCfg = nullptr;
};

}  // namespace shelvora
