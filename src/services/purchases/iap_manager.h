// The wrapper around the device's store. What a purchase gives is InternalPurchaseMgr's business.
#pragma once

#include "engine/device/purchase_service.h"
#include "framework/singleton.h"

namespace shelvora {

struct cfgStores;

struct ProductInfo {
  /// The whole id of a store row.
  std::string ProductId;
  ProductType Type = ProductType::Consumable;
};

class IAPManager : public RootSingleton<IAPManager> {
 public:
  /// Holds the ids of the transactions delivered last, as a JSON list, oldest first.
  static constexpr const char* kDeliveredKey = "IAP.deliveredTransactions";
  static constexpr std::size_t kDeliveredKept = 20;

  /// The part of a store row's id that this device's store knows: all before the first "|".
  static std::string ProductId(std::string_view id);
  /// Whether the goods of this transaction are saved.
  static bool IsDelivered(const std::string& transactionId);

  /// Registers the products. OnInitCallback hears the store's answer in a later frame.
  void Init(const std::vector<ProductInfo>& infos);
  bool IsInitialized() const { return _initialized; }
  /// Whether the purchase has started; if so, OnBuyCallback hears how it ends.
  bool Buy(const cfgStores& cfg);

  Callback<void(bool isSuccess, const std::vector<Product>& products, const std::string& error)> OnInitCallback;
  Action OnInitSuccEndCall;
  /// What this stores on a success is on the disk before the store counts the purchase as delivered. A transaction
  /// that the store hands over again after its goods were saved, as it may after a kill, comes as a failure
  /// "AlreadyDelivered"; one for a product that was not registered, as a failure "UnknownProduct", and the store
  /// keeps that one open.
  Callback<void(bool isSuccess, const Product& product, const std::string& error)> OnBuyCallback;

 private:
  void OnInitialized(const std::vector<Product>& products);
  void OnInitializeFailed(StoreFailure reason);
  PurchaseProcessing ProcessPurchase(const Product& product);
  bool IsRegistered(std::string_view storeId) const;
  void OnPurchaseFailed(const Product& product, PurchaseFailure reason);

  std::vector<ProductInfo> _infos;
  bool _initialized = false;
};

}  // namespace shelvora
