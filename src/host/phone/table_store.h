// A store that sells at the prices of the game's own table and charges nothing. Whether a purchase goes
// through is left to a subclass.
#pragma once

#include <filesystem>

#include "engine/core/fields/fields.h"
#include "engine/device/purchase_service.h"

namespace shelvora::host {

/// A purchase that is paid for and not yet delivered.
struct UnfinishedPurchase {
  std::string productId;
  std::string transactionId;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, productId, transactionId); }
  bool operator==(const UnfinishedPurchase&) const = default;
};

/// As a phone's store does, it keeps a purchase open from its payment until the game has taken the goods, and
/// hands what is still open to the game again at the next start.
class TableStore : public PurchaseService, public Owner {
 public:
  /// What the store keeps in the data folder.
  struct Ledger {
    /// All purchases ever paid for here, open or not.
    int paid = 0;
    /// In the order of payment.
    std::vector<UnfinishedPurchase> unfinished;

    void Fields(FieldList& fields) { ADD_FIELDS(fields, paid, unfinished); }
  };

  /// Without a folder, the ledger lasts only for the run. One that cannot be written is told once and kept in
  /// memory; a damaged one is set aside with ".damaged" after its name, and the store starts afresh.
  explicit TableStore(std::filesystem::path dataFolder = {});

  /// The ledger of a data folder; an empty one when there is none. Throws when it cannot be read.
  static Ledger ReadLedger(const std::filesystem::path& dataFolder);

  /// Also hands over, after the answer, each purchase that is still open.
  void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) override;
  const Product* FindProduct(std::string_view id) const final;
  void Purchase(std::string_view id) final;

  /// In the order of registration.
  std::vector<Product>& Products() { return _products; }
  /// Read from the data folder by the first Initialize.
  const Ledger& Books() const { return _ledger; }

 protected:
  /// Answers, then or later, with the transaction's id, or with none when the player declines. An empty id is
  /// handed to the game as it is, and is no payment.
  using Decision = Callback<void(std::optional<std::string> transactionId)>;
  virtual void Confirm(const Product& product, Decision decided) = 0;

 private:
  void LoadLedger();
  void SaveLedger();
  void HandOver(const UnfinishedPurchase& purchase);
  void PostFailure(const Product& product, PurchaseFailure reason) const;

  std::filesystem::path _dataFolder;
  Ledger _ledger;
  bool _ledgerLoaded = false;
  bool _hasFailedToSave = false;
  std::vector<Product> _products;
  StoreListener _listener;
  bool _awaitingDecision = false;
};

}  // namespace shelvora::host
