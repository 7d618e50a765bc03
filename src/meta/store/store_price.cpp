/*
 * Derives a product's price label and button state from one field: an empty `price` selects the
 * table's `usd` figure and turns the button off.
 */
#include "meta/store/store_price.h"

#include "data/config/rows.h"
#include "engine/ui/text/text.h"
#include "toolkit/text/composite_format.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora::StorePrice {

std::string TextOf(const cfgStores& config) { return config.price.empty() ? Format("${0}", config.usd) : config.price; }

void Show(const cfgStores& config, Text& priceText, MButton& buyButton) {
  priceText.SetContent(TextOf(config));
  buyButton.SetInteractable(!config.price.empty());
}

}  // namespace shelvora::StorePrice
