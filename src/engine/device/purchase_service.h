// The device's store for in-app purchases.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields/enum_names.h"

namespace shelvora {

enum class ProductType { Consumable, NonConsumable, Subscription };
ENUM_NAMES(ProductType, Consumable, NonConsumable, Subscription)

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable };
ENUM_NAMES(StoreFailure, PurchasingUnavailable, NoProductsAvailable)

enum class PurchaseFailure { ExistingPurchasePending, ProductUnavailable, UserCancelled };
ENUM_NAMES(PurchaseFailure, ExistingPurchasePending, ProductUnavailable, UserCancelled)

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string storeName;
  /// The product's id in that store.
  std::string storeSpecificId;
};

struct Product {
  ProductDefinition definition;
  std::string localizedPriceText;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  bool availableToPurchase = false;
  /// Set on the product of a completed purchase.
  std::string transactionId;
};

/// What the game answers for a purchase handed to it.
enum class PurchaseProcessing {
  /// The store keeps the purchase open and hands it over again at the next start.
  Pending,
  /// The purchase is done with, towards the store as well.
  Complete,
};

/// The store's answers. Each comes at the start of a later frame.
struct StoreListener {
  Callback<void(const std::vector<Product>&)> initialized;
  Callback<void(StoreFailure)> initializeFailed;
  /// A purchase that nobody takes, or whose taker fails, stays pending.
  Callback<PurchaseProcessing(const Product&)> purchased;
  Callback<void(const Product&, PurchaseFailure)> purchaseFailed;
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;

  virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) = 0;
  /// Null for an id that was not registered.
  virtual const Product* FindProduct(std::string_view id) const = 0;
  virtual void Purchase(std::string_view id) = 0;
};

}  // namespace shelvora
