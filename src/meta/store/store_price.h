// How a product's price reads, before and after the device's store has told it.
#pragma once

#include <string>

namespace shelvora {

class MButton;
class Text;
struct cfgStores;

namespace StorePrice {

/// The store's own price; until that is known, the table's in dollars.
std::string TextOf(const cfgStores& config);
/// Writes the price, and lets the button react only once the store has told it.
void Show(const cfgStores& config, Text& priceText, MButton& buyButton);

}  // namespace StorePrice
}  // namespace shelvora
