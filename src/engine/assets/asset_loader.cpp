/*
 * Finds assets by key and keeps them in a cache. A key that the catalogue lists is read from its
 * bundle, which is fetched first; any other key is looked for among the packaged resources. Load
 * and LoadAsync differ in how they fetch and share Read for the rest. Everything hangs on `state`,
 * so Start must come before the other calls, and nothing but Start may follow Stop.
 */
#include "engine/assets/asset_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/bundle_store.h"
#include "engine/render/sprite/sprite.h"

namespace shelvora::AssetLoader {
namespace {

/// How assets of a type are stored.
template <class T>
struct Format;

template <>
struct Format<TextAsset> {
  // Tried in this order, so ".json" wins where a bundle holds both under one key.
  static constexpr std::array kExtensions{".json", ".txt"};
  static Asset<TextAsset> Decode(std::string bytes, const std::string& /*key*/, const std::string& /*file*/) {
    return std::make_shared<TextAsset>(std::move(bytes));
  }
};

template <>
struct Format<Sprite> {
  static constexpr std::array kExtensions{".png", ".jpg", ".jpeg", ".svg"};
  static Asset<Sprite> Decode(std::string bytes, const std::string& key, const std::string& file) {
    return std::make_shared<Sprite>(Texture::Decode(std::move(bytes), file), key);
  }
};

struct State {
  explicit State(std::filesystem::path runtimePath) : bundles(std::move(runtimePath)) {}

  BundleStore bundles;
  std::optional<Catalog> catalog;
  // The type is part of the key, so a text and a sprite of the same name do not collide, and
  // Cached can cast back without a check.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  // Sorted with the greatest priority first; equal ones keep the order in which they were added.
  std::multimap<DownloadPriority, std::string, std::greater<>> queue;
  // True while a queued download is under way, so that QueueDownload does not start a second chain
  // beside it.
  bool queueIsBusy = false;
  Verbosity verbosity;
};

std::optional<State> state;

const Catalog& CurrentCatalog() {
  // Read on first use, which lets loading work without a call of Initialize.
  if (!state->catalog) state->catalog = Catalog::ReadCurrent();
  return *state->catalog;
}

template <class T>
bool IsPackaged(const std::string& key) {
  const auto exists = [&](std::string_view extension) { return Resources::Find(key, {extension}).has_value(); };
  return std::ranges::any_of(Format<T>::kExtensions, exists);
}

template <class T>
Asset<T> ReadFromBundle(const BundleInfo& bundle, const std::string& key) {
  const Archive* const archive = state->bundles.Open(bundle);
  if (!archive) return nullptr;
  for (const char* const extension : Format<T>::kExtensions) {
    const std::string file = key + extension;
    if (std::optional<std::string> bytes = archive->Read(file)) return Format<T>::Decode(std::move(*bytes), key, file);
  }
  return nullptr;
}

/// Reads what is on this device, and downloads nothing.
template <class T>
Asset<T> Read(const std::string& key, bool useCache) {
  if (Asset<T> cached = useCache ? Cached<T>(key) : nullptr) return cached;
  const BundleInfo* const bundle = CurrentCatalog().BundleOf(key);
  // A key in the catalogue does not fall back to the packaged resources when its bundle cannot be
  // read.
  Asset<T> asset = bundle ? ReadFromBundle<T>(*bundle, key) : Resources::Load<T>(key);
  if (state->verbosity.loads) Log::Info(fmt::format("asset {}: {}", key, asset ? "loaded" : "not to be had"));
  // A failure is not remembered, so the next load of the key tries again.
  if (asset && useCache) {
    if (state->verbosity.cacheWrites) Log::Info(fmt::format("asset {}: put in the cache", key));
    state->cache[{typeid(T), key}] = asset;
  }
  return asset;
}

/// Calls `ended` in a later frame, once any download that the key needs is over.
void Fetch(const std::string& key, Action ended) {
  if (const BundleInfo* const bundle = CurrentCatalog().BundleOf(key)) {
    state->bundles.Fetch(*bundle, std::move(ended));
  } else {
    Resources::Later(std::move(ended));
  }
}

// Passes itself on as the action that follows each download, so the queue is worked off one at a
// time. Once it is empty, the flag drops and the chain ends.
void DownloadNextInQueue() {
  state->queueIsBusy = !state->queue.empty();
  // The entry leaves the queue before its download starts. One added meanwhile with a higher
  // priority goes next but does not interrupt.
  if (state->queueIsBusy) Fetch(state->queue.extract(state->queue.begin()).mapped(), &DownloadNextInQueue);
}

/// Gets the server's file that is the catalogue's address with this extension; nothing when that fails.
void GetCatalogFile(std::string_view extension, Callback<void(const std::optional<std::string>&)> received) {
  if (CurrentCatalog().address.empty()) {
    // Answers through Later and not at once, so the caller does not get its answer before this
    // function has returned.
    Resources::Later(Unowned([received] { received(std::nullopt); }));
    return;
  }
  const std::string address = CurrentCatalog().address + std::string(extension);
  const auto completed = Unowned([received](const HttpRequest& request) {
    received(request.Succeeded() ? std::optional(request.Response()->body) : std::nullopt);
  });
  HttpRequest::Create({.url = state->bundles.Resolve({.address = address})}, completed)->Send();
}

bool AdoptCatalog(std::string_view text, std::string_view hash) {
  try {
    // If Store throws, the assignment does not take place, and the old catalogue and the cache
    // both stay in use.
    state->catalog = Catalog::Store(text, hash);
  } catch (const std::runtime_error& error) {
    Log::Warning(error.what());
    return false;
  }
  // Under the new catalogue a key may stand for other contents, so assets cached under the old one
  // must not be handed out.
  ClearCache();
  return true;
}

}  // namespace

template <Loadable T>
Asset<T> Cached(const std::string& key) {
  const auto entry = state->cache.find({typeid(T), key});
  const bool found = entry != state->cache.end();
  if (state->verbosity.cacheReads) Log::Info(fmt::format("asset {}: {} the cache", key, found ? "in" : "not in"));
  return found ? std::static_pointer_cast<T>(entry->second) : nullptr;
}

template <Loadable T>
Asset<T> Load(const std::string& key) {
  // Has to come before Read, which takes only what is already on the device.
  if (const BundleInfo* const bundle = CurrentCatalog().BundleOf(key)) state->bundles.FetchNow(*bundle);
  return Read<T>(key, true);
}

template <Loadable T>
void LoadAsync(const std::string& key, Callback<void(Asset<T>)> loaded, bool useCache) {
  const auto handOver = [key, loaded, useCache] {
    // Stays null unless Read returns an asset, so `loaded` must be ready for null.
    Asset<T> asset;
    Errors::Guard("loading " + key, [&] { asset = Read<T>(key, useCache); });
    loaded(asset);
  };
  // The cache is looked at only after the fetch, within Read, so `loaded` waits for it even when
  // the asset is cached.
  Fetch(key, Unowned(handOver));
}

// The templates are defined in this file, so each type needs its instances here. A new type also
// needs a Format, and a place in DownloadSize if it can be packaged.
template Asset<TextAsset> Cached(const std::string&);
template Asset<TextAsset> Load(const std::string&);
template void LoadAsync(const std::string&, Callback<void(Asset<TextAsset>)>, bool);
template Asset<Sprite> Cached(const std::string&);
template Asset<Sprite> Load(const std::string&);
template void LoadAsync(const std::string&, Callback<void(Asset<Sprite>)>, bool);

void Release(const std::shared_ptr<const void>& asset) {
  // Compares the object and not the key, so it goes from every entry that holds it. Others who
  // share it keep it alive.
  std::erase_if(state->cache, [&](const auto& entry) { return entry.second == asset; });
}

void ClearCache() { state->cache.clear(); }

void ReleaseDownloads() { state->bundles.CloseAll(); }

std::optional<std::int64_t> DownloadSize(const std::string& key) {
  if (const BundleInfo* const bundle = CurrentCatalog().BundleOf(key)) {
    // A bundle whose size the catalogue leaves out still has to be downloaded.
    return state->bundles.IsLocal(*bundle) ? 0 : std::max<std::int64_t>(bundle->size, 1);
  }
  // A packaged asset needs no download and counts as 0; no value means that the key is known
  // neither to the catalogue nor as a packaged text or sprite.
  if (IsPackaged<TextAsset>(key) || IsPackaged<Sprite>(key)) return 0;
  return std::nullopt;
}

void QueueDownload(const std::string& key, DownloadPriority priority) {
  state->queue.emplace(priority, key);
  // While the chain runs, it finds the new entry by itself.
  if (!state->queueIsBusy) DownloadNextInQueue();
}

// Leaves the busy flag alone: a download under way still ends in DownloadNextInQueue, which finds
// nothing and lowers it.
void InitializeBackgroundLoader() { state->queue.clear(); }

void Initialize(Action done) {
  state->catalog = Catalog::ReadCurrent();
  ClearCache();
  Resources::Later(std::move(done));
}

void CheckForCatalogUpdate(Callback<void(bool)> answer) {
  const auto compare = [answer](const std::optional<std::string>& hash) {
    // False also when the hash could not be had, so a failed check looks the same as an unchanged
    // catalogue.
    answer(hash && *hash != Catalog::StoredHash());
  };
  GetCatalogFile(".hash", Unowned(compare));
}

void UpdateCatalog(Callback<void(bool)> answer) {
  // The hash comes first: should the server move on in between, the next check finds the difference.
  const auto getCatalog = [answer](const std::optional<std::string>& hash) {
    if (!hash) return answer(false);
    // Holds the hash by value, as it is needed once the second request is over, long after this
    // callback has returned.
    const auto adopt = [answer, hash](const std::optional<std::string>& text) {
      answer(text && AdoptCatalog(*text, *hash));
    };
    GetCatalogFile(".json", Unowned(adopt));
  };
  GetCatalogFile(".hash", Unowned(getCatalog));
}

void SetAddressHook(AddressHook hook) { state->bundles.SetAddressHook(std::move(hook)); }

const std::filesystem::path& RuntimePath() { return state->bundles.RuntimePath(); }

void SetVerbosity(Verbosity verbosity) { state->verbosity = verbosity; }

// Replaces any earlier state, and with it the cache, the queue, the verbosity and the address
// hook.
void Start(std::filesystem::path runtimePath) { state.emplace(std::move(runtimePath)); }

void Stop() { state.reset(); }

}  // namespace shelvora::AssetLoader
