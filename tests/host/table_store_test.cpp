#include "host/phone/table_store.h"

#include <dlfcn.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "support/engine/engine_test.h"
#include "support/process/bad_folders.h"

namespace shelvora::host {
namespace {

/// A file or folder flushed to the disk, and how many open purchases the ledger then holds in place.
struct Flush {
  std::filesystem::path path;
  int openInPlace = 0;
  bool operator==(const Flush&) const = default;
};

/// The data folder whose ledger's flushes go to `flushes`, while that is set.
std::filesystem::path watched;
std::vector<Flush>* flushes = nullptr;

void NoteFlush(int descriptor) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), error);
  const bool ofLedger = path.parent_path() == watched && path.filename().string().starts_with("purchases.json");
  if (error || (path != watched && !ofLedger)) return;
  const bool inPlace = std::filesystem::exists(watched / "purchases.json");
  flushes->push_back({path, inPlace ? static_cast<int>(TableStore::ReadLedger(watched).unfinished.size()) : -1});
}

}  // namespace
}  // namespace shelvora::host

// Watches the flushes of the whole program, and makes each as the C library would.
extern "C" int fsync(int descriptor) {
  static const auto flush = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  if (shelvora::host::flushes) shelvora::host::NoteFlush(descriptor);
  return flush(descriptor);
}

namespace shelvora::host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A player who confirms every purchase at once.
class PayingStore : public TableStore {
 public:
  using TableStore::TableStore;

 private:
  void Confirm(const Product& /*product*/, Decision decided) override {
    decided("paid-" + std::to_string(Books().paid + 1));
  }
};

/// Each store stands for one run of the game on the same data folder. Dropping one before its answers have come
/// is a kill: what it posted never reaches the game.
class StoreLedger : public EngineTest {
 protected:
  StoreLedger() {
    assets.Write("Json/cfgStores.json", R"([{"id": "gold|apple.gold", "usd": 1}])");
    Log::SetHandler(Unowned([this](LogLevel, std::string_view line) { logged.emplace_back(line); }));
  }
  ~StoreLedger() override { Log::SetHandler(nullptr); }

  /// Ends the run, if there is one, and starts the store again as the game does.
  void Restart(std::unique_ptr<PayingStore>& run) {
    run.reset();
    run = Start();
  }
  std::unique_ptr<PayingStore> Start() {
    auto store = std::make_unique<PayingStore>(data.Path());
    store->Initialize({{.id = "gold"}}, {.purchased = Unowned([this](const Product& product) {
                                           if (failing) throw std::runtime_error("the game has failed");
                                           delivered.push_back(product.transactionId);
                                           return answer;
                                         })});
    Step();
    return store;
  }

  std::vector<std::string> delivered;
  bool failing = false;
  PurchaseProcessing answer = PurchaseProcessing::Complete;
  std::vector<std::string> logged;
};

TEST_F(StoreLedger, APurchaseCutShortComesAtTheNextStartAndThenNoMore) {
  std::unique_ptr<PayingStore> run = Start();
  run->Purchase("gold");
  EXPECT_THAT(TableStore::ReadLedger(data.Path()).unfinished, ElementsAre(UnfinishedPurchase{"gold", "paid-1"}));
  Restart(run);
  EXPECT_THAT(delivered, ElementsAre("paid-1"));
  EXPECT_THAT(TableStore::ReadLedger(data.Path()).unfinished, IsEmpty());

  run->Purchase("gold");
  Step();
  Restart(run);
  Restart(run);
  EXPECT_THAT(delivered, ElementsAre("paid-1", "paid-2"));
  EXPECT_EQ(TableStore::ReadLedger(data.Path()).paid, 2);
  EXPECT_THAT(logged, IsEmpty());
}

TEST_F(StoreLedger, APurchaseStaysOpenWhileTheGameFailsToTakeIt) {
  std::unique_ptr<PayingStore> run = Start();
  failing = true;
  run->Purchase("gold");
  Step();
  EXPECT_EQ(Errors::Take().size(), 1u);
  Restart(run);
  EXPECT_EQ(Errors::Take().size(), 1u);

  failing = false;
  Restart(run);
  Restart(run);
  EXPECT_THAT(delivered, ElementsAre("paid-1"));
}

TEST_F(StoreLedger, APurchaseThatTheGameLeavesPendingComesAgainUntilItIsTaken) {
  std::unique_ptr<PayingStore> run = Start();
  answer = PurchaseProcessing::Pending;
  run->Purchase("gold");
  Step();
  Restart(run);
  EXPECT_THAT(TableStore::ReadLedger(data.Path()).unfinished, ElementsAre(UnfinishedPurchase{"gold", "paid-1"}));

  answer = PurchaseProcessing::Complete;
  Restart(run);
  Restart(run);
  EXPECT_THAT(delivered, ElementsAre("paid-1", "paid-1", "paid-1"));
  EXPECT_THAT(TableStore::ReadLedger(data.Path()).unfinished, IsEmpty());
}

TEST_F(StoreLedger, ReachesTheDiskBeforeItsNewNameAndThenTheName) {
  const std::filesystem::path folder = std::filesystem::canonical(data.Path());
  const std::filesystem::path ledger = folder / "purchases.json";
  std::unique_ptr<PayingStore> run = Start();
  std::vector<Flush> flushed;
  watched = folder;
  flushes = &flushed;
  run->Purchase("gold");
  Step();
  flushes = nullptr;

  // In place: the open purchases that the ledger holds, or -1 while there is none.
  const auto flush = [](std::filesystem::path path, int openInPlace) { return Flush{std::move(path), openInPlace}; };
  const std::filesystem::path draft = folder / "purchases.json.writing";
  // Paid, then delivered: each write flushes the new bytes under their draft name, renames and flushes the folder.
  EXPECT_THAT(flushed, ElementsAre(flush(draft, -1), flush(folder, 1), flush(draft, 1), flush(folder, 0)));
  EXPECT_THAT(delivered, ElementsAre("paid-1"));
  EXPECT_FALSE(std::filesystem::exists(draft));
  EXPECT_TRUE(std::filesystem::exists(ledger));
}

TEST_F(StoreLedger, ADamagedLedgerIsSetAsideAndTheStoreSellsOn) {
  int number = 0;
  for (const char* damaged : {"", "{\"paid\": 1, \"unfinished\": [{\"productId\"", "[]", R"({"paid": "many"})"}) {
    SCOPED_TRACE(damaged);
    // Each damaged copy is kept beside the earlier ones.
    const std::filesystem::path kept = data.Path() / fmt::format("purchases.json.damaged-{}", ++number);
    data.Write("purchases.json", damaged);
    logged.clear();
    delivered.clear();
    std::unique_ptr<PayingStore> run = Start();
    EXPECT_EQ(ReadWholeFile(kept), damaged);
    EXPECT_THAT(logged, ElementsAre(HasSubstr(kept.string())));
    run->Purchase("gold");
    Step();
    EXPECT_THAT(delivered, ElementsAre("paid-1"));
  }
}

TEST_F(StoreLedger, ALedgerThatCannotBeWrittenIsToldOnceAndTheGoodsStillCome) {
  std::unique_ptr<PayingStore> run = Start();
  {
    const FullDisk full;
    for (int purchase = 0; purchase < 2; ++purchase) {
      run->Purchase("gold");
      Step();
    }
  }
  EXPECT_THAT(delivered, ElementsAre("paid-1", "paid-2"));
  EXPECT_THAT(logged, ElementsAre(HasSubstr("purchases.json")));
}

}  // namespace
}  // namespace shelvora::host
