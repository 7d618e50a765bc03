// The offer, inside a buy dialog, of the store's first product with that dialog's item.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class MButton;
class MImage;
class MText;
struct cfgStores;

class DirectPurchaseOffer : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnFirstFrame() override;
  void ShowPrice();

  Ref<MButton> _buyButton;
  Ref<MImage> _iconImg;
  Ref<MText> _numberTex, _priceTex;
  const cfgStores* _config = nullptr;
};

}  // namespace shelvora
