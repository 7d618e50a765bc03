// A store that sells at the prices of the game's own table and charges nothing. Whether a purchase goes
// through is left to a subclass.
#pragma once

#include "engine/device/purchase_service.h"

namespace shelvora::host {

class TableStore : public PurchaseService, public Owner {
 public:
  void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) override;
  const Product* FindProduct(std::string_view id) const final;
  void Purchase(std::string_view id) final;

  /// In the order of registration.
  std::vector<Product>& Products() { return _products; }

 protected:
  /// Answers, then or later, with the transaction's id, or with none when the player declines.
  using Decision = Callback<void(std::optional<std::string> transactionId)>;
  virtual void Confirm(const Product& product, Decision decided) = 0;

 private:
  void PostFailure(const Product& product, PurchaseFailure reason) const;

  std::vector<Product> _products;
  StoreListener _listener;
  bool _awaitingDecision = false;
};

}  // namespace shelvora::host
