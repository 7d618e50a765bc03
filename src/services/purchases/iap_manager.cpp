#include "services/purchases/iap_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/center/storage/prefs_operator.h"
#include "data/config/rows.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "services/bridges/appsflyer_sdk.h"

namespace shelvora {

REGISTER_COMPONENT(IAPManager);

namespace {

constexpr char kStoreName[] = "GooglePlay";

bool HasTransaction(const Product& product) {
  return product.transactionId.find_first_not_of(" \t\n\v\f\r") != std::string::npos;
}

void ReportToAttribution(const Product& product) {
  namespace Name = AFInAppEventParameterName;
  AppsflyerSDK::SendEvent(AFInAppEventType::PURCHASE,
                          EventValues{{Name::CURRENCY, product.isoCurrencyCode},
                                      {Name::REVENUE, fmt::to_string(product.localizedPrice)},
                                      {Name::QUANTITY, "1"},
                                      {Name::CONTENT_TYPE, product.transactionId},
                                      {Name::CONTENT_ID, product.definition.id}});
}

std::vector<std::string> DeliveredTransactions() {
  return PrefsOperator::GetObject<std::vector<std::string>>(IAPManager::kDeliveredKey)
      .value_or(std::vector<std::string>());
}

/// Written before the goods, it reaches the disk in the same commit as they do.
void NoteDelivered(const std::string& transactionId) {
  std::vector<std::string> delivered = DeliveredTransactions();
  delivered.push_back(transactionId);
  if (delivered.size() > IAPManager::kDeliveredKept) delivered.erase(delivered.begin());
  PrefsOperator::SetObject(IAPManager::kDeliveredKey, delivered);
}

}  // namespace

std::string IAPManager::ProductId(std::string_view id) { return std::string(id.substr(0, id.find('|'))); }

bool IAPManager::IsDelivered(const std::string& transactionId) {
  return std::ranges::count(DeliveredTransactions(), transactionId) > 0;
}

void IAPManager::Init(const std::vector<ProductInfo>& infos) {
  _infos = infos;
  std::vector<ProductDefinition> products;
  for (const ProductInfo& info : infos) {
    const std::string id = ProductId(info.ProductId);
    products.push_back({.id = id, .type = info.Type, .storeName = kStoreName, .storeSpecificId = id});
  }
  Device::Purchases().Initialize(products, {.initialized = Bind(this, &IAPManager::OnInitialized),
                                            .initializeFailed = Bind(this, &IAPManager::OnInitializeFailed),
                                            .purchased = Bind(this, &IAPManager::ProcessPurchase),
                                            .purchaseFailed = Bind(this, &IAPManager::OnPurchaseFailed)});
}

bool IAPManager::Buy(const cfgStores& cfg) {
  if (!_initialized) return false;
  const std::string id = ProductId(cfg.id);
  const Product* product = Device::Purchases().FindProduct(id);
  if (!product || !product->availableToPurchase) return false;
  Device::Purchases().Purchase(id);
  return true;
}

void IAPManager::OnInitialized(const std::vector<Product>& products) {
  _initialized = true;
  OnInitCallback(true, products, "");
  OnInitSuccEndCall();
}

void IAPManager::OnInitializeFailed(StoreFailure reason) { OnInitCallback(false, {}, EnumName(reason)); }

PurchaseProcessing IAPManager::ProcessPurchase(const Product& product) {
  // Without a transaction nothing was paid, whatever the store calls it.
  if (!HasTransaction(product)) {
    OnBuyCallback(false, product, "NoTransaction");
    return PurchaseProcessing::Complete;
  }
  // The goods were saved, but the game ended before the store heard of it, so the store hands them over again.
  if (IsDelivered(product.transactionId)) {
    Log::Info(fmt::format("transaction {} is delivered already", product.transactionId));
    OnBuyCallback(false, product, "AlreadyDelivered");
    return PurchaseProcessing::Complete;
  }
  // Paid for, but no longer sold here, as when an update has taken its row away. It waits in the store until a
  // version that sells it again takes it.
  if (!IsRegistered(product.definition.id)) {
    Log::Write(LogLevel::Warning, fmt::format("transaction {} is for {}, which is not on sale; it stays open",
                                              product.transactionId, product.definition.id));
    OnBuyCallback(false, product, "UnknownProduct");
    return PurchaseProcessing::Pending;
  }

  ReportToAttribution(product);
  NoteDelivered(product.transactionId);
  // Completing the purchase follows, so the goods reach the disk first, even if a listener has failed.
  Errors::Guard("purchase", [&] { OnBuyCallback(true, product, ""); });
  PrefsOperator::Save();
  return PurchaseProcessing::Complete;
}

bool IAPManager::IsRegistered(std::string_view storeId) const {
  return std::ranges::any_of(_infos, [&](const ProductInfo& info) { return ProductId(info.ProductId) == storeId; });
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailure reason) {
  OnBuyCallback(false, product, EnumName(reason));
}

}  // namespace shelvora
