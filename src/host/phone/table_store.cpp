#include "host/phone/table_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/device/device.h"

namespace shelvora::host {
namespace {

constexpr const char* kPriceTable = "Json/cfgStores";

struct PriceRow {
  std::string id;  // the ids of all stores, ours first, joined by "|"
  std::string price;
  double usd = 0;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, id, price, usd); }
  std::string ProductId() const { return id.substr(0, id.find('|')); }
  /// The game sells nothing whose price the store has not told.
  std::string PriceText() const { return price.empty() ? fmt::format("${:.2f}", usd) : price; }
};

std::vector<PriceRow> LoadPrices() {
  const Asset<TextAsset> table = Resources::Load<TextAsset>(kPriceTable);
  return table ? FromJson<std::vector<PriceRow>>(table->text, kPriceTable) : std::vector<PriceRow>();
}

Product Describe(const ProductDefinition& definition, const std::vector<PriceRow>& prices) {
  const auto row = std::ranges::find(prices, definition.id, &PriceRow::ProductId);
  if (row == prices.end()) return {.definition = definition};
  return {.definition = definition,
          .localizedPriceText = row->PriceText(),
          .isoCurrencyCode = "USD",
          .localizedPrice = row->usd,
          .availableToPurchase = true};
}

}  // namespace

void TableStore::Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) {
  _listener = std::move(listener);
  _products.clear();
  const std::vector<PriceRow> prices = LoadPrices();
  for (const ProductDefinition& definition : products) _products.push_back(Describe(definition, prices));
  Device::Post(Bind(this, [this] { _listener.initialized(_products); }));
}

const Product* TableStore::FindProduct(std::string_view id) const {
  const auto found =
      std::ranges::find_if(_products, [id](const Product& product) { return product.definition.id == id; });
  return found == _products.end() ? nullptr : &*found;
}

void TableStore::Purchase(std::string_view id) {
  const Product* listed = FindProduct(id);
  const Product product = listed ? *listed : Product{.definition = {.id = std::string(id)}};
  if (!product.availableToPurchase) return PostFailure(product, PurchaseFailure::ProductUnavailable);
  if (std::exchange(_awaitingDecision, true)) return PostFailure(product, PurchaseFailure::ExistingPurchasePending);

  Confirm(product, Bind(this, [this, product](std::optional<std::string> transactionId) {
            _awaitingDecision = false;
            if (!transactionId) return PostFailure(product, PurchaseFailure::UserCancelled);
            Product bought = product;
            bought.transactionId = *transactionId;
            Device::Post(Bind(this, [this, bought] { _listener.purchased(bought); }));
          }));
}

void TableStore::PostFailure(const Product& product, PurchaseFailure reason) const {
  Device::Post(Bind(this, [this, product, reason] { _listener.purchaseFailed(product, reason); }));
}

}  // namespace shelvora::host
