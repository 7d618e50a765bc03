/*
 * Answers the game's ads, purchases and credential requests from members that the caller sets
 * beforehand. An ad or a purchase is answered inside the call itself, or under Hold kept as a
 * closure until Close or Settle runs it. Watched videos and payments are counted on the way to the
 * answer, so a held one counts only once it is settled in the game's favour.
 */
#include "drive/scripted/scripted_device.h"

#include <algorithm>
#include <iterator>

namespace shelvora::drive {

std::vector<NativeCall> ScriptedSdks::CallsTo(std::string_view method) const {
  std::vector<NativeCall> found;
  std::ranges::copy_if(calls, std::back_inserter(found), [&](const NativeCall& call) { return call.method == method; });
  return found;
}

void ScriptedSdks::PlayAd(host::AdKind kind, Callback<void(bool)> closed) {
  // The count rises before `closed` runs, so a reward that the game grants inside it already finds
  // its video counted.
  const auto close = [this, kind, closed](bool watched) {
    if (watched && kind == host::AdKind::Rewarded) ++videosWatched;
    closed(watched);
  };
  if (ads == AdAnswer::Hold) {
    _closeHeldAd = Bind(this, close);
  } else {
    close(ads == AdAnswer::Succeed);
  }
}

void ScriptedStore::Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) {
  if (initializeFailure) {
    // The failure is posted, not called from within Initialize. The reason is copied, so a later
    // change of `initializeFailure` does not alter it.
    Device::Post(Unowned([listener, reason = *initializeFailure] { listener.initializeFailed(reason); }));
  } else {
    if (const auto take = listener.purchased) {
      // The game's own identity, so that the store still sees when the game is gone.
      listener.purchased = {take.Identity(), [this, take](const Product& product) {
                              const PurchaseProcessing answer = take(product);
                              afterTaking();
                              return answer;
                            }};
    }
    TableStore::Initialize(products, std::move(listener));
    // A list of its own, which stays as it is when the books change later.
    reopened = Books().unfinished;
  }
}

void ScriptedStore::Confirm(const Product& product, Decision decided) {
  // Noted before any answer, so cancelled and held purchases are listed too.
  requests.push_back(product.definition.id);
  // The id is copied because a held answer may run long after the `product` reference has gone.
  const auto settle = [this, decided, id = product.definition.id](bool pay) {
    if (!pay) return decided(std::nullopt);
    // The payment is listed before the game hears of it. With two paid in the books, the next id
    // is "scripted-3".
    payments.push_back(id);
    decided(TransactionId(Books().paid + 1));
  };
  switch (answer) {
    case StoreAnswer::Succeed:
    case StoreAnswer::Fail:
      return settle(answer == StoreAnswer::Succeed);
    case StoreAnswer::NoTransaction:
      // Goes past `settle`, so nothing is added to `payments`.
      return decided("");
    case StoreAnswer::Hold:
      _settleHeld = Bind(this, settle);
      return;
  }
}

std::optional<std::string> ScriptedCredentials::Get(const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

bool ScriptedCredentials::Set(const std::string& key, const std::string& value) {
  values[key] = value;
  return lasting;
}

}  // namespace shelvora::drive
