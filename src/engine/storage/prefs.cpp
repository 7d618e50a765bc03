#include "engine/storage/prefs.h"

#include <fmt/format.h>

#include <chrono>
#include <future>
#include <set>
#include <utility>

#include "engine/core/game_time.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/prefs_database.h"

namespace shelvora::Prefs {
namespace {

constexpr double kRetrySeconds = 1;

struct Store {
  explicit Store(const std::filesystem::path& folder) : folder(folder), lock(folder), database(folder / "prefs.db") {}

  std::filesystem::path folder;
  FolderLock lock;
  PrefsDatabase database;
  Values values;
  /// The keys that were set or deleted since the last commit that worked.
  std::set<std::string> changed;
  /// Set for as long as saving fails.
  std::optional<double> retryTime;
  int flushCount = 0;
  /// The sync of the last FlushAside, from when it starts until the frame that takes its outcome.
  std::future<void> syncing;
  /// A FlushAside came while the sync before it was running.
  bool syncsAgain = false;
};

std::optional<Store> openStore;

Store& TheStore() {
  if (!openStore) throw std::logic_error("the preference store is used without an engine");
  return *openStore;
}

template <class T>
std::optional<T> Get(const std::string& key) {
  const auto entry = All().find(key);
  if (entry == All().end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
  return std::get<T>(entry->second);
}

void Set(const std::string& key, Value value) {
  Store& store = TheStore();
  const auto [entry, isNew] = store.values.try_emplace(key);
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  store.changed.insert(key);
}

void Load(Store& store) {
  try {
    store.values = store.database.Read();
  } catch (const DamagedDatabase& damage) {
    const std::filesystem::path kept = store.database.SetAside();
    Device::Alert(fmt::format("Your saved game is damaged ({}), so a new game begins. The damaged file is kept as {}.",
                              damage.what(), kept.string()));
  }
}

void Save(Store& store, Durability durability) {
  try {
    store.database.Write(store.values, store.changed);
    store.changed.clear();
    if (durability == Durability::SurvivesPowerCut) store.database.Sync();
    store.retryTime.reset();
  } catch (const std::runtime_error& error) {
    const bool playerKnows = std::exchange(store.retryTime, Time::Real() + kRetrySeconds).has_value();
    if (playerKnows) return;
    Device::Alert(fmt::format(
        "Your progress cannot be saved in {} ({}). Free some space or make the folder writable; the game keeps "
        "trying for as long as it runs.",
        store.folder.string(), error.what()));
  }
}

/// Has a thread of its own wait for the disk; without one, this thread waits.
void SyncAside(Store& store) {
  try {
    store.syncing = std::async(std::launch::async, SyncFiles, store.database.Files());
  } catch (const std::system_error&) {  // no thread to be had
    Save(store, Durability::SurvivesPowerCut);
  }
}

/// Takes the outcome of a sync that has ended, and starts the next one if it is due.
void TakeSync(Store& store) {
  if (!store.syncing.valid() || store.syncing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  try {
    store.syncing.get();
  } catch (const std::runtime_error&) {
    Save(store, Durability::SurvivesPowerCut);  // which tells the player when it fails too
    store.syncsAgain = false;
  }
  if (std::exchange(store.syncsAgain, false)) SyncAside(store);
}

}  // namespace

std::optional<int> GetInt(const std::string& key) { return Get<int>(key); }

std::optional<float> GetFloat(const std::string& key) { return Get<float>(key); }

std::optional<std::string> GetString(const std::string& key) { return Get<std::string>(key); }

void SetInt(const std::string& key, int value) { Set(key, value); }

void SetFloat(const std::string& key, float value) { Set(key, value); }

void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

bool HasKey(const std::string& key) { return All().contains(key); }

void DeleteKey(const std::string& key) {
  if (!HasKey(key)) return;
  TheStore().changed.insert(key);
  TheStore().values.erase(key);
}

void DeleteAll() {
  Store& store = TheStore();
  for (const auto& [key, value] : store.values) store.changed.insert(key);
  store.values.clear();
}

const Values& All() { return TheStore().values; }

void Flush() {
  ++TheStore().flushCount;
  Save(TheStore(), Durability::SurvivesPowerCut);
}

void FlushAside() {
  Store& store = TheStore();
  ++store.flushCount;
  Save(store, Durability::SurvivesKill);
  if (store.retryTime) return;  // the player knows, and the commit is tried again
  if (store.syncing.valid())
    store.syncsAgain = true;
  else
    SyncAside(store);
}

int FlushCount() { return TheStore().flushCount; }

void Start(const std::filesystem::path& dataFolder) {
  std::error_code ignored;  // a folder that cannot be made is reported by the first save, below
  std::filesystem::create_directories(dataFolder, ignored);
  Store& store = openStore.emplace(dataFolder);
  try {
    Load(store);
  } catch (const std::runtime_error& error) {
    // Playing on would write a new game over a save that may be sound.
    openStore.reset();
    throw std::runtime_error(fmt::format("The saved game in {} cannot be read: {}", dataFolder.string(), error.what()));
  }
  Save(store, Durability::SurvivesKill);
}

void EndFrame() {
  Store& store = TheStore();
  const bool isDue = store.retryTime ? Time::Real() >= *store.retryTime : true;
  if (isDue && !store.changed.empty()) Save(store, Durability::SurvivesKill);
  TakeSync(store);
}

void Stop() {
  if (const Store& store = TheStore(); store.syncing.valid()) store.syncing.wait();
  Flush();
  openStore.reset();
}

}  // namespace shelvora::Prefs
