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
  /// The part of a store row's id that this device's store knows: all before the first "|".
  static std::string ProductId(std::string_view id);

  /// Registers the products. OnInitCallback hears the store's answer in a later frame.
  void Init(const std::vector<ProductInfo>& infos);
  bool IsInitialized() const { return _initialized; }
  /// Whether the purchase has started; if so, OnBuyCallback hears how it ends.
  bool Buy(const cfgStores& cfg);

  Callback<void(bool isSuccess, const std::vector<Product>& products, const std::string& error)> OnInitCallback;
  Action OnInitSuccEndCall;
  /// What this stores on a success is on the disk before the store counts the purchase as delivered.
  Callback<void(bool isSuccess, const Product& product, const std::string& error)> OnBuyCallback;

 private:
  void OnInitialized(const std::vector<Product>& products);
  void OnInitializeFailed(StoreFailure reason);
  void ProcessPurchase(const Product& product);
  void OnPurchaseFailed(const Product& product, PurchaseFailure reason);

  bool _initialized = false;
};

}  // namespace shelvora
