// The offer, inside a buy dialog, of the store's first product with that dialog's item.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

/// Fills the StorePropItem beside it, which shows and sells the product as the store's list does.
class DirectPurchaseOffer : public Component {
 private:
  void OnFirstFrame() override;
  void Refresh();
};

}  // namespace shelvora
