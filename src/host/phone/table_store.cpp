#include "host/phone/table_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"

namespace shelvora::host {
namespace {

constexpr const char* kPriceTable = "Json/cfgStores";
constexpr const char* kLedgerName = "purchases.json";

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

TableStore::TableStore(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

TableStore::Ledger TableStore::ReadLedger(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kLedgerName;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  return FromJson<Ledger>(ReadWholeFile(file), file.string());
}

void TableStore::Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) {
  if (!std::exchange(_ledgerLoaded, true)) LoadLedger();
  _listener = std::move(listener);
  _products.clear();
  const std::vector<PriceRow> prices = LoadPrices();
  for (const ProductDefinition& definition : products) _products.push_back(Describe(definition, prices));
  Device::Post(Bind(this, [this] { _listener.initialized(_products); }));
  for (const UnfinishedPurchase& purchase : _ledger.unfinished) HandOver(purchase);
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
            const UnfinishedPurchase paid{.productId = product.definition.id, .transactionId = *transactionId};
            if (!paid.transactionId.empty()) {
              _ledger.unfinished.push_back(paid);
              ++_ledger.paid;
              SaveLedger();
            }
            HandOver(paid);
          }));
}

void TableStore::LoadLedger() {
  if (_dataFolder.empty()) return;
  try {
    _ledger = ReadLedger(_dataFolder);
  } catch (const std::runtime_error& damage) {
    // What it held is lost, but that is no reason to stop the game; the file is kept for a look, as a damaged save is.
    const std::filesystem::path file = _dataFolder / kLedgerName;
    const auto copy = [&](int number) {
      return std::filesystem::path(fmt::format("{}.damaged-{}", file.string(), number));
    };
    int number = 1;
    while (std::filesystem::exists(copy(number))) ++number;
    const std::filesystem::path kept = copy(number);
    std::error_code error;
    std::filesystem::rename(file, kept, error);
    const std::string outcome = error ? "the store starts afresh" : "set aside as " + kept.string();
    Log::Write(LogLevel::Warning, fmt::format("{}; {}", damage.what(), outcome));
  }
}

void TableStore::SaveLedger() {
  if (_dataFolder.empty()) return;
  try {
    // The store's word on what is paid must outlast the payment, which stands at once.
    ReplaceFile(_dataFolder / kLedgerName, ToJson(_ledger), Durability::SurvivesPowerCut);
  } catch (const std::filesystem::filesystem_error& failure) {
    // The goods still come in this run; only a kill before they do would lose them.
    if (!std::exchange(_hasFailedToSave, true)) Log::Write(LogLevel::Warning, failure.what());
  }
}

void TableStore::HandOver(const UnfinishedPurchase& purchase) {
  Device::Post(Bind(this, [this, purchase] {
    const bool kept = !purchase.transactionId.empty();
    // With nobody to take it, or taken since this was posted, it stays as it is.
    if (!_listener.purchased || (kept && std::ranges::count(_ledger.unfinished, purchase) == 0)) return;
    const Product* listed = FindProduct(purchase.productId);
    Product bought = listed ? *listed : Product{.definition = {.id = purchase.productId}};
    bought.transactionId = purchase.transactionId;
    // A completion is the game's word that the goods are safe. Should it throw, the purchase stays open too.
    if (_listener.purchased(bought) != PurchaseProcessing::Complete) return;
    if (const auto open = std::ranges::find(_ledger.unfinished, purchase); kept && open != _ledger.unfinished.end()) {
      _ledger.unfinished.erase(open);
      SaveLedger();
    }
  }));
}

void TableStore::PostFailure(const Product& product, PurchaseFailure reason) const {
  Device::Post(Bind(this, [this, product, reason] { _listener.purchaseFailed(product, reason); }));
}

}  // namespace shelvora::host
